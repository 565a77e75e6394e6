/*
 * Implements one dock site per main-window edge on top of QMainWindow's dock areas. A panel holds
 * no widgets itself: it finds its forms by asking the shared handler which registered forms sit in
 * its window and area. Forms tell it when they are dropped in or leave. The handler calls
 * updateLayout after each relayout, and updateLayout applies a pending remembered size or enforces
 * the minimum size through resizeDocks. The first panel of a window also installs a style that
 * sets the separator thickness.
 */
#include "framework/TDockPanel.h"

#include "framework/TDockHandler.h"
#include "framework/TDockableForm.h"

#include <QApplication>
#include <QMainWindow>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Gives the main window's dock separators the panel's splitter thickness; set on the main window
// alone, so no other widget changes its look.
class SplitterStyle final : public QProxyStyle
{
public:
    // Wraps a new instance of the application's current style, so the only difference in this
    // window is the separator metric.
    SplitterStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_DockWidgetSeparatorExtent)
            return TDockPanel::SplitterThickness;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TDockPanel::TDockPanel(QMainWindow *window, Qt::DockWidgetArea area)
    : QObject(window)
    , m_window(window)
    , m_area(area)
{
    // A second panel on the same window finds the style already installed and keeps it; the window
    // owns the style as its parent.
    if (!dynamic_cast<SplitterStyle *>(window->style())) {
        auto *style = new SplitterStyle;
        style->setParent(window);
        window->setStyle(style);
    }
    GetDockHandler(window)->registerPanel(this);
}

TDockPanel::~TDockPanel()
{
    // No owner is passed here because the constructor has already created or reused the handler.
    GetDockHandler()->unregisterPanel(this);
}

QMainWindow *TDockPanel::window() const
{
    return m_window;
}

Qt::Orientation TDockPanel::orientation() const
{
    return (m_area == Qt::TopDockWidgetArea || m_area == Qt::BottomDockWidgetArea) ? Qt::Vertical : Qt::Horizontal;
}

void TDockPanel::dock(TDockableForm *form)
{
    // Forms in a top or bottom panel are split side by side, and forms in a left or right panel
    // are stacked.
    m_window->addDockWidget(m_area, form, orientation() == Qt::Vertical ? Qt::Horizontal : Qt::Vertical);
    form->setFloating(false);
    form->dockedAt(m_area);
}

QList<TDockableForm *> TDockPanel::dockedForms() const
{
    QList<TDockableForm *> result;
    for (TDockableForm *form : GetDockHandler()->forms()) {
        if (GetDockHandler()->panelHolding(form) == this)
            result.append(form);
    }
    return result;
}

bool TDockPanel::hasVisibleForms() const
{
    for (TDockableForm *form : dockedForms()) {
        if (!form->isHidden())
            return true;
    }
    return false;
}

int TDockPanel::size() const
{
    int result = 0;
    for (TDockableForm *form : dockedForms()) {
        if (!form->isHidden())
            result = std::max(result, orientation() == Qt::Vertical ? form->height() : form->width());
    }
    return result;
}

void TDockPanel::formDropped(TDockableForm *form)
{
    // A remembered size below the minimum is raised to it first; for example, 30 with a minimum of
    // 50 becomes 50.
    m_rememberedSize = std::max(m_rememberedSize, m_minimumSize);
    // The minimum applies only along the panel's direction, so the separator cannot squeeze the
    // form below it.
    if (orientation() == Qt::Vertical)
        form->setMinimumSize(0, m_minimumSize);
    else
        form->setMinimumSize(m_minimumSize, 0);
    // Only a form dropped into an otherwise empty panel takes the remembered size; a form added
    // beside others leaves the size alone.
    if (dockedForms() == QList<TDockableForm *>{form}) {
        // A hidden form cannot be resized yet, so the size waits until updateLayout finds the form
        // visible.
        if (form->isVisible())
            applySize(form, m_rememberedSize);
        else
            m_pendingSize = form;
    }
}

void TDockPanel::formUndocked(int sizeWhenDocked)
{
    // A size of zero, from a form that was never resized while docked, leaves the remembered size
    // unchanged.
    if (sizeWhenDocked > 0)
        m_rememberedSize = sizeWhenDocked;
}

void TDockPanel::updateLayout()
{
    if (!hasVisibleForms())
        return; // the main window gives an empty dock area no room and no separator
    // The pending size is applied only if the form is still docked here. It is then cleared, and
    // the minimum check waits for the next relayout.
    if (m_pendingSize && m_pendingSize->isVisible() && GetDockHandler()->panelHolding(m_pendingSize) == this) {
        applySize(m_pendingSize, m_rememberedSize);
        m_pendingSize = nullptr;
        return;
    }
    for (TDockableForm *form : dockedForms()) {
        // size() is recomputed on each pass, so once one resize brings the panel up to the
        // minimum, the remaining forms are left alone.
        if (form->isVisible() && size() < m_minimumSize)
            applySize(form, m_minimumSize);
    }
}

void TDockPanel::applySize(TDockableForm *form, int size)
{
    m_window->resizeDocks({form}, {size}, orientation());
}
