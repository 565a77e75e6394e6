#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class TDockableForm;

// A dock site along one edge of a main window. It takes no room while it holds no visible form
// (the main window's dock area collapses), takes its remembered size when a form docks into it as
// its only form, and is resized by the separator that the main window shows on its inner edge
// while it holds visible forms; that separator never makes it smaller than its minimum size.
class TDockPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int RememberedSize READ RememberedSize WRITE SetRememberedSize)
    Q_PROPERTY(int MinimumSize READ MinimumSize WRITE SetMinimumSize)

public:
    static constexpr int DefaultRememberedSize = 200;
    static constexpr int DefaultMinimumSize = 50;
    static constexpr int SplitterThickness = 4;

    TDockPanel(QMainWindow *window, Qt::DockWidgetArea area);
    ~TDockPanel() override;

    QMainWindow *window() const;
    Qt::DockWidgetArea area() const { return m_area; }
    // Vertical for a top or bottom panel (its size is a height), horizontal for a left or right one.
    Qt::Orientation orientation() const;

    int RememberedSize() const { return m_rememberedSize; }
    void SetRememberedSize(int size) { m_rememberedSize = size; }
    int MinimumSize() const { return m_minimumSize; }
    void SetMinimumSize(int size) { m_minimumSize = size; }

    // Docks the form into this panel, as a drop by the user would.
    void dock(TDockableForm *form);

    QList<TDockableForm *> dockedForms() const;
    bool hasVisibleForms() const;
    // The panel's size along its direction: 0 while it holds no visible form.
    int size() const;
    // The separator that resizes the panel exists exactly while the panel holds visible forms.
    bool hasSplitter() const { return hasVisibleForms(); }

    // Handler callbacks.
    void formDropped(TDockableForm *form);
    void formUndocked(int sizeWhenDocked);
    void updateLayout();

private:
    void applySize(TDockableForm *form, int size);

    QPointer<QMainWindow> m_window;
    Qt::DockWidgetArea m_area;
    int m_rememberedSize = DefaultRememberedSize;
    int m_minimumSize = DefaultMinimumSize;
    // The remembered size waits for the form to be shown when it docked while hidden.
    QPointer<TDockableForm> m_pendingSize;
};
