// Touches a player should not be able to break anything with, through the whole game.
#include <gtest/gtest.h>

#include "tests/board/PlayStart.h"
#include "ui/UIManager.h"

using namespace board_test;

namespace {

const char* const kRow = "0#0#1#1#,2#0#2#2#,4#0#2#1#,";

class BadTouches : public testing::Test {
  protected:
    BadTouches()
        : game((AssetsCopy::instance().writeMap(kScenarioPackage, 46, kRow),
                playOptions(kScenarioPackage, 46))) {}
    void SetUp() override { startPlay(game); }
    int wires() { return static_cast<int>(game.board()->getLineList().size()); }
    GameHarness game;
};

TEST_F(BadTouches, TouchesOffTheBoardAndOutOfTheWindowCountNothing) {
    game.drag({-300, -300}, game.cellCentre(2, 0));      // starts outside the window
    game.drag(game.cellCentre(0, 0), {3000, -50}, 30);   // leaves the window
    game.drag(game.cellCentre(0, 0), {-3000, 20}, 200);  // very long, toward nothing
    game.tap({470, 790});                                // far from any cell
    EXPECT_EQ(wires(), 1);  // the drag that left to the right still chose its end
    EXPECT_EQ(game.save()->MoveCount, 1);
}

TEST_F(BadTouches, APressAndAReleaseOnDifferentCellsActOnTheChosenEnd) {
    game.press(game.cellCentre(0, 0));
    game.moveTo(game.cellCentre(2, 0));
    game.release(game.cellCentre(4, 0) + eng::Vec2(0, 300));  // released far away
    EXPECT_EQ(wires(), 1);
    game.press(game.cellCentre(1, 0));  // an empty cell under the wire
    game.release(game.cellCentre(2, 0));
    EXPECT_EQ(wires(), 0);
    EXPECT_EQ(game.save()->MoveCount, 1);
}

TEST_F(BadTouches, TouchesWhileTheClearRunsChangeNothing) {
    game.dragCell(0, 0, 2, 0);
    game.dragCell(2, 0, 4, 0);
    ASSERT_TRUE(game.board()->getbClear());
    for (int i = 0; i < 4; ++i) {
        game.dragCell(2, 0, 4, 0);
        game.tapCell(3, 0);
    }
    EXPECT_EQ(wires(), 2);
    EXPECT_EQ(game.save()->MoveCount, 2);
    game.wait(0.8);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(kScenarioPackage, 46), 3);
}

}  // namespace
