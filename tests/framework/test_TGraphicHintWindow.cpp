/*
 * Checks that TGraphicHintWindow::ColocarHint moves a hint rectangle just far enough to lie inside
 * a 1280x1024 desktop. It also checks that a shown hint is wide enough for its text and shows
 * without being activated.
 */
#include "framework/TGraphicHintWindow.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    const char *name;
    QRect hint;
    QRect expected;
};

class HintPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(HintPlacement, KeepsTheHintWhollyOnTheDesktop)
{
    const QRect desktop(0, 0, 1280, 1024);
    EXPECT_EQ(TGraphicHintWindow::ColocarHint(GetParam().hint, desktop), GetParam().expected);
}

// Bottom-right case: the right edge is 1200+200=1400, past 1280, so x becomes 1280-200=1080. The
// bottom is 1010+30=1040, past 1024, so y becomes 994. Negative coordinates are raised to 0.
INSTANTIATE_TEST_SUITE_P(Corners, HintPlacement, testing::Values(
    PlacementCase{"inside_unchanged", QRect(100, 100, 200, 30), QRect(100, 100, 200, 30)},
    PlacementCase{"bottom_right_moved_up_and_left", QRect(1200, 1010, 200, 30), QRect(1080, 994, 200, 30)},
    PlacementCase{"top_left_moved_down_and_right", QRect(-20, -5, 200, 30), QRect(0, 0, 200, 30)}),
    [](const testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

TEST(TGraphicHintWindow, GrowsAroundItsTextAndNeverTakesFocus)
{
    TGraphicHintWindow hint(QFont(QStringLiteral("Arial")), Qt::white, true);
    hint.ActivateHint(QPoint(10, 10), QStringLiteral("Faci doble click"));
    // The text is measured with one leading space, and the window must be at least 20 pixels wider
    // than that.
    const int textWidth = hint.fontMetrics().horizontalAdvance(QStringLiteral(" Faci doble click"));
    EXPECT_GE(hint.width(), textWidth + 20);
    EXPECT_TRUE(hint.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(hint.texto(), QStringLiteral("Faci doble click"));
}

} // namespace
