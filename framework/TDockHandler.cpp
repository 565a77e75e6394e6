/*
 * Keeps one registry of dock panels and dockable forms for the whole process, held through guarded
 * pointers, so a destroyed object drops out of every listing. Panels and forms register in their
 * constructors and unregister in their destructors. Registering a panel, removing a panel or
 * registering a form recomputes the dock areas that each form may use. UpdateLayout asks every
 * live panel to lay itself out again, then calls the layout handler while the owner still exists.
 */
#include "framework/TDockHandler.h"

#include "framework/TDockPanel.h"
#include "framework/TDockableForm.h"

#include <QMainWindow>

#include <memory>

namespace {

// Skips entries whose object is gone but leaves the stored list as it is; null entries are pruned
// only when something unregisters.
template<typename T>
QList<T *> alive(const QList<QPointer<T>> &list)
{
    QList<T *> result;
    for (const QPointer<T> &item : list) {
        if (item)
            result.append(item.data());
    }
    return result;
}

std::unique_ptr<TDockHandler> &handlerInstance()
{
    // This is a function-local static, so it is created on first use and destroyed at program
    // exit.
    static std::unique_ptr<TDockHandler> instance;
    return instance;
}

} // namespace

TDockHandler *GetDockHandler(QWidget *owner)
{
    std::unique_ptr<TDockHandler> &instance = handlerInstance();
    if (!instance)
        instance = std::make_unique<TDockHandler>(owner);
    else
        instance->adoptOwner(owner);
    return instance.get();
}

TDockHandler::TDockHandler(QWidget *owner)
    : m_owner(owner)
{
}

void TDockHandler::adoptOwner(QWidget *owner)
{
    if (!m_owner && owner) {
        m_owner = owner;
        m_layoutChanged = nullptr; // the handler belonged to the window that is gone
    }
}

void TDockHandler::UpdateLayout()
{
    for (TDockPanel *panel : panels())
        panel->updateLayout();
    // The handler belongs to the owner; once the owner is gone nobody is told any more.
    if (m_layoutChanged && m_owner)
        m_layoutChanged();
}

QList<TDockPanel *> TDockHandler::panels() const
{
    return alive(m_panels);
}

QList<TDockableForm *> TDockHandler::forms() const
{
    return alive(m_forms);
}

TDockPanel *TDockHandler::panelHolding(const TDockableForm *form) const
{
    if (form->isFloating())
        return nullptr;
    const auto *window = qobject_cast<const QMainWindow *>(form->parentWidget());
    if (!window)
        return nullptr;
    // dockWidgetArea takes a non-const pointer, which is why the cast is here; the call only
    // queries the form.
    return panelAt(window, window->dockWidgetArea(const_cast<TDockableForm *>(form)));
}

TDockPanel *TDockHandler::panelAt(const QWidget *window, Qt::DockWidgetArea area) const
{
    for (TDockPanel *panel : panels()) {
        if (panel->window() == window && panel->area() == area)
            return panel;
    }
    return nullptr;
}

void TDockHandler::registerPanel(TDockPanel *panel)
{
    m_panels.append(panel);
    updateAllowedAreas();
}

void TDockHandler::unregisterPanel(TDockPanel *panel)
{
    m_panels.removeAll(panel);
    // Also drops entries whose panel was destroyed without unregistering, which QPointer has
    // turned into null.
    m_panels.removeAll(nullptr);
    updateAllowedAreas();
}

void TDockHandler::registerForm(TDockableForm *form)
{
    m_forms.append(form);
    updateAllowedAreas();
}

void TDockHandler::unregisterForm(TDockableForm *form)
{
    m_forms.removeAll(form);
    m_forms.removeAll(nullptr);
}

void TDockHandler::updateAllowedAreas()
{
    for (TDockableForm *form : forms()) {
        Qt::DockWidgetAreas areas;
        for (TDockPanel *panel : panels()) {
            // Only panels of the form's own main window count. For example, left and bottom panels
            // give Left|Bottom, and no panel gives no areas, so the form cannot dock.
            if (panel->window() == form->parentWidget())
                areas |= panel->area();
        }
        form->setAllowedAreas(areas);
    }
}
