#pragma once

#include <QDockWidget>
#include <QPointer>

class TDockPanel;

// A window that floats on its own or docks into a dock panel of the main window. It registers
// with the dock handler for its lifetime; showing it, hiding it and the end of a docking operation
// re-lay out the panels. A form that ends up floating keeps its screen position.
class TDockableForm : public QDockWidget
{
    Q_OBJECT

public:
    // Without a parent the form is parented to the dock handler's owner, the main window.
    explicit TDockableForm(QWidget *parent = nullptr);
    ~TDockableForm() override;

    // True when the form is visible and so is everything that holds it, up to its window.
    bool IsShowing() const;

    // The size along the holding panel's direction when it was last docked.
    int lastDockedSize() const { return m_lastDockedSize; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TDockPanel;
    void dockingEnded(bool floating);
    void dockedAt(Qt::DockWidgetArea area);

    int m_lastDockedSize = 0;
    QPointer<TDockPanel> m_dockedPanel;
};

// false hides the form; true shows it, makes everything that holds it visible, brings its tab
// forward when it shares a panel with others and brings its window to the front.
void ShowDockable(TDockableForm *form, bool show);
