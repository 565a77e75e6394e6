/*
 * Ties a QDockWidget to the dock handler, registering it for the form's lifetime. It turns
 * QDockWidget's topLevelChanged and dockLocationChanged into the panels' formUndocked and
 * formDropped calls. It records the form's size along the holding panel while the form is docked
 * and visible, and asks for a relayout after every show, hide and docking change. ShowDockable
 * also shows every hidden widget that holds the form.
 */
#include "framework/TDockableForm.h"

#include "framework/TDockHandler.h"
#include "framework/TDockPanel.h"

#include <QMainWindow>
#include <QResizeEvent>

TDockableForm::TDockableForm(QWidget *parent)
    : QDockWidget(parent ? parent : GetDockHandler()->owner())
{
    connect(this, &QDockWidget::topLevelChanged, this, &TDockableForm::dockingEnded);
    connect(this, &QDockWidget::dockLocationChanged, this, &TDockableForm::dockedAt);
    GetDockHandler()->registerForm(this);
}

TDockableForm::~TDockableForm()
{
    GetDockHandler()->unregisterForm(this);
}

bool TDockableForm::IsShowing() const
{
    // isVisible() is false as soon as anything that holds the form, up to its window, is hidden.
    return isVisible();
}

void TDockableForm::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    GetDockHandler()->RefreshLayout();
}

void TDockableForm::hideEvent(QHideEvent *event)
{
    QDockWidget::hideEvent(event);
    GetDockHandler()->RefreshLayout();
}

void TDockableForm::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    // Only sizes taken while docked and visible are recorded, so a floating size never replaces
    // the size handed to formUndocked.
    if (TDockPanel *panel = GetDockHandler()->panelHolding(this); panel && isVisible())
        m_lastDockedSize = panel->orientation() == Qt::Vertical ? event->size().height() : event->size().width();
}

void TDockableForm::dockingEnded(bool floating)
{
    if (floating) {
        // The last docked size goes to the panel the form left, so docking there again as its only
        // form restores that size.
        if (m_dockedPanel)
            m_dockedPanel->formUndocked(m_lastDockedSize);
        m_dockedPanel = nullptr;
        // Clears the minimum size that formDropped set along the panel's direction.
        setMinimumSize(0, 0);
    }
    GetDockHandler()->RefreshLayout();
}

void TDockableForm::dockedAt(Qt::DockWidgetArea area)
{
    TDockPanel *panel = GetDockHandler()->panelAt(parentWidget(), area);
    // A repeated dockLocationChanged for the same panel does not apply the remembered size again.
    if (panel && !isFloating() && panel != m_dockedPanel) {
        m_dockedPanel = panel;
        panel->formDropped(this);
    }
    GetDockHandler()->RefreshLayout();
}

void ShowDockable(TDockableForm *form, bool show)
{
    if (!show) {
        form->hide();
        return;
    }
    // Each hidden widget above the form is shown, because the form is not visible while anything
    // that holds it is hidden.
    for (QWidget *holder = form->parentWidget(); holder; holder = holder->parentWidget()) {
        if (holder->isHidden())
            holder->show();
    }
    form->show();
    form->raise(); // also makes it the current tab when it shares its panel with other forms
    form->window()->raise();
}
