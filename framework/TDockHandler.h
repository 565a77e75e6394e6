#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class TDockPanel;
class TDockableForm;

// Knows every dock panel and dockable form of the run, re-lays out the panels and tells the main
// window when the layout changed. One instance for the whole run (GetDockHandler).
class TDockHandler
{
public:
    explicit TDockHandler(QWidget *owner);

    // The main window; dockable forms created without a parent are parented to it.
    QWidget *owner() const { return m_owner; }

    // Called after every relayout (the main window puts its status bar back below the panels).
    void setLayoutChangeHandler(std::function<void()> handler) { m_layoutChanged = std::move(handler); }

    void RefreshLayout() { UpdateLayout(); }
    void UpdateLayout();

    QList<TDockPanel *> panels() const;
    QList<TDockableForm *> forms() const;
    // The registered panel of the form's main window that it is docked in, if any.
    TDockPanel *panelHolding(const TDockableForm *form) const;
    TDockPanel *panelAt(const QWidget *window, Qt::DockWidgetArea area) const;

    void registerPanel(TDockPanel *panel);
    void unregisterPanel(TDockPanel *panel);
    void registerForm(TDockableForm *form);
    void unregisterForm(TDockableForm *form);

private:
    friend TDockHandler *GetDockHandler(QWidget *owner);
    void adoptOwner(QWidget *owner);
    // A form may dock only into the areas where its main window has a registered panel.
    void updateAllowedAreas();

    QPointer<QWidget> m_owner;
    QList<QPointer<TDockPanel>> m_panels;
    QList<QPointer<TDockableForm>> m_forms;
    std::function<void()> m_layoutChanged;
};

// The handler, created on the first call with that owner; later calls keep it (a new owner is
// taken only when the first one no longer exists). Freed when the program ends.
TDockHandler *GetDockHandler(QWidget *owner = nullptr);
