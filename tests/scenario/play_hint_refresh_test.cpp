// A hint that takes the player's crossing wires away: every bulb shows its numbers anew at once.
#include <gtest/gtest.h>

#include "board/UIMainHud.h"
#include "tests/board/PlayStart.h"

using namespace board_test;

namespace {

// Two bulbs of 1 joined by the stored solution across the middle row; the player's two upright
// wires cross it. A power source stays aside.
const char* const kCrossed =
    "1#3#2#1#,5#3#2#1#,2#1#2#1#,2#5#2#1#,4#1#2#1#,4#5#2#1#,0#0#1#1#,100#96#288#480#288#,";

TEST(PlayHintRefresh, AHintRemovingCrossingWiresLeavesTrueNumbers) {
    AssetsCopy::instance().writeMap(kScenarioPackage, 52, kCrossed);
    GameHarness game(playOptions(kScenarioPackage, 52));
    startPlay(game);
    game.dragCell(2, 1, 2, 5);
    game.dragCell(4, 1, 4, 5);
    const MapInfo& low = game.board()->cell(2, 1);
    ASSERT_EQ(low.NumberLabel->getString(), "0");  // met by the player's wire, no power

    ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
    game.step(2);
    ASSERT_EQ(game.board()->getLineList().size(), 1u);
    for (auto [x, y] : {std::pair{2, 1}, {2, 5}, {4, 1}, {4, 5}}) {
        const MapInfo& bulb = game.board()->cell(x, y);
        EXPECT_EQ(bulb.NumberLabel->getString(), "1") << x << "," << y;
        EXPECT_EQ(bulb.MainImage->getColor(), eng::Color3B::white()) << x << "," << y;
    }
    EXPECT_EQ(game.board()->cell(1, 3).NumberLabel->getString(), "0");
    // The wires the hint took were the player's only undo steps.
    EXPECT_EQ(game.ui()->getUIMainHudWnd()->getUndoButton()->getColor(),
              (eng::Color3B{130, 130, 130}));
}

}  // namespace
