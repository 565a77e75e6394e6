/*
 * Tests the bottom dock panel with one dockable form in a QMainWindow. The fixture builds the
 * window, attaches a TDockPanel to the bottom area, counts layout changes through the window's
 * dock handler and creates a floating form that is not yet docked. Tests dock and show it through
 * dockAndShow, then resize, hide or float it or hide the window, and measure the panel's size and
 * the gap between the central area and the status bar. TearDown clears the handler's callback
 * before destroying the window.
 */
#include "framework/TDockHandler.h"
#include "framework/TDockPanel.h"
#include "framework/TDockableForm.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A main window laid out like the program's: a central area, the bottom dock panel and the status bar.
class DockingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("centre")));
        window->setStatusBar(new QStatusBar);
        window->resize(800, 600);
        panel = new TDockPanel(window.get(), Qt::BottomDockWidgetArea);
        // Each layout change the handler reports adds one to layoutChanges, which the first-dock
        // test requires to be above zero.
        GetDockHandler(window.get())->setLayoutChangeHandler([this] { ++layoutChanges; });
        // Created hidden and floating, as the program creates its error list.
        form = new TDockableForm;
        form->setWidget(new QLabel(QStringLiteral("errors")));
        form->setFloating(true);
        form->resize(487, 228);
        window->show();
        settle();
    }

    void TearDown() override
    {
        // The handler outlives the fixture: it must not keep calling into it.
        GetDockHandler()->setLayoutChangeHandler({});
        // The form's parent is the window, so destroying the window also takes the form with it.
        window.reset();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void dockAndShow()
    {
        panel->dock(form);
        ShowDockable(form, true);
        GetDockHandler()->RefreshLayout();
        settle();
    }

    // Room between the central area and the status bar: what the bottom panel and its splitter take.
    int roomBelowCentre() const
    {
        // QRect's bottom() is top + height - 1, hence the extra - 1: a centre ending at y 499 and
        // a status bar starting at y 500 give 0.
        return window->statusBar()->geometry().top() - window->centralWidget()->geometry().bottom() - 1;
    }

    std::unique_ptr<QMainWindow> window;
    TDockPanel *panel = nullptr;
    TDockableForm *form = nullptr;
    int layoutChanges = 0;
};

TEST_F(DockingTest, EmptyPanelTakesNoRoomAndStatusBarStaysAtTheBottom)
{
    EXPECT_EQ(panel->size(), 0);
    EXPECT_FALSE(panel->hasSplitter());
    EXPECT_EQ(roomBelowCentre(), 0);
    // With nothing docked, the status bar ends on the window's last row.
    EXPECT_EQ(window->statusBar()->geometry().bottom(), window->height() - 1);
}

TEST_F(DockingTest, FirstDockTakesRememberedSizeWithSplitterAbove)
{
    dockAndShow();
    EXPECT_FALSE(form->isFloating());
    EXPECT_EQ(panel->dockedForms(), QList<TDockableForm *>{form});
    EXPECT_EQ(panel->size(), TDockPanel::DefaultRememberedSize);
    EXPECT_TRUE(panel->hasSplitter());
    // The room below the centre is the panel plus its splitter.
    EXPECT_EQ(roomBelowCentre(), TDockPanel::DefaultRememberedSize + TDockPanel::SplitterThickness);
    EXPECT_EQ(form->geometry().bottom() + 1, window->statusBar()->geometry().top());
    EXPECT_GT(layoutChanges, 0);
}

TEST_F(DockingTest, PanelNeverShrinksBelowItsMinimum)
{
    dockAndShow();
    // Asking for 20 pixels leaves the panel at its minimum instead.
    window->resizeDocks({form}, {20}, Qt::Vertical);
    settle();
    EXPECT_EQ(panel->size(), TDockPanel::DefaultMinimumSize);
}

TEST_F(DockingTest, HidingTheOnlyFormCollapsesThePanel)
{
    dockAndShow();
    ShowDockable(form, false);
    settle();
    EXPECT_FALSE(form->IsShowing());
    EXPECT_EQ(panel->size(), 0);
    EXPECT_FALSE(panel->hasSplitter());
    EXPECT_EQ(roomBelowCentre(), 0);

    ShowDockable(form, true);
    settle();
    EXPECT_TRUE(form->IsShowing());
    // Shown again, the panel comes back at its remembered size, not at zero.
    EXPECT_EQ(panel->size(), TDockPanel::DefaultRememberedSize);
}

TEST_F(DockingTest, UndockRemembersSizeForTheNextDock)
{
    dockAndShow();
    window->resizeDocks({form}, {120}, Qt::Vertical);
    settle();
    ASSERT_EQ(panel->size(), 120);

    const QPoint floatingAt(300, 250);
    // Floating the form empties the panel but keeps the size it last had, and the form stays where
    // it was moved.
    form->setFloating(true);
    form->move(floatingAt);
    settle();
    EXPECT_EQ(panel->RememberedSize(), 120);
    EXPECT_EQ(panel->size(), 0);
    EXPECT_EQ(roomBelowCentre(), 0);
    EXPECT_TRUE(form->IsShowing());
    EXPECT_EQ(form->pos(), floatingAt);

    // Docking again without ShowDockable brings back the remembered 120.
    panel->dock(form);
    settle();
    EXPECT_EQ(panel->size(), 120);
}

TEST_F(DockingTest, FormInHiddenWindowIsNotShowingUntilShownAgain)
{
    dockAndShow();
    window->hide();
    settle();
    // The form itself is not hidden; it only stops showing because its window is hidden.
    EXPECT_FALSE(form->isHidden());
    EXPECT_FALSE(form->IsShowing());

    // Showing the form also shows its hidden window.
    ShowDockable(form, true);
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(form->IsShowing());
}

TEST_F(DockingTest, FormsDockOnlyWhereTheirWindowHasAPanel)
{
    EXPECT_EQ(form->allowedAreas(), Qt::DockWidgetAreas(Qt::BottomDockWidgetArea));
    EXPECT_EQ(form->parentWidget(), window.get()); // created without a parent: owned by the main window
}

} // namespace
