// The HUD's buttons and their gates: back, restart, options, and nothing while a window is open
// or the board is solved.
#include <gtest/gtest.h>

#include "board/UIMainHud.h"
#include "tests/board/PlayStart.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

using namespace board_test;

namespace {

// Presses the HUD's buttons on a small stage written for the test and checks when they act and
// when they are held back. Two wires solve the stage, so one drag leaves it in play and a second
// clears it. Where a gate is tested, the callbacks are called directly, since a tap might be
// stopped by a covering window before it reached the gate.
const char* const kTwoBulbs = "0#0#1#1#,2#0#2#2#,2#3#2#1#,100#0#0#192#0#,100#192#0#192#288#,";

class HudButtons : public testing::Test {
  protected:
    // The comma operator writes the map before the options are built and the game is constructed;
    // the extra parentheses keep both parts a single argument.
    HudButtons()
        : game((AssetsCopy::instance().writeMap(kScenarioPackage, 45, kTwoBulbs),
                playOptions(kScenarioPackage, 45))) {}
    void SetUp() override { startPlay(game); }
    GameHarness game;
};

TEST_F(HudButtons, BackOpensTheStageGridOfThePackage) {
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_FALSE(game.ui()->getInputReady());  // the transition runs
    EXPECT_EQ(game.sounds().back().file, "Sound/Button.wav");
    game.wait(0.5);  // the grid shows under the transition
    EXPECT_TRUE(game.isVisible("UISelectMap"));
    EXPECT_EQ(game.save()->PackageIndex, kScenarioPackage);
}

TEST_F(HudButtons, RestartBuildsTheStageAgainInItsColour) {
    game.dragCell(0, 0, 2, 0);
    // Marks this board object: an empty name afterwards proves that a new board was built, not
    // that the old one was emptied.
    game.board()->setName("the first attempt");
    const int colour = game.gm()->getBackGroundIndex();
    ASSERT_TRUE(game.tapPicture("ui/btn_reset0001.png"));
    EXPECT_EQ(game.board()->getName(), "");
    EXPECT_TRUE(game.board()->getLineList().empty());
    EXPECT_EQ(game.save()->MoveCount, 0);
    EXPECT_EQ(game.gm()->getBackGroundIndex(), colour);
}

TEST_F(HudButtons, OptionsOpenTheOptionsAndThenNoButtonActs) {
    ASSERT_TRUE(game.tapPicture("ui/btn_menu0001.png"));
    EXPECT_TRUE(game.isVisible("UIPopup_Option"));
    // Taken after the menu button's own click, so any further sound would come from a callback
    // that got through.
    const size_t sounds = game.sounds().size();
    // The pop-up lies over the HUD: a press on the hint button's place reaches no button.
    game.ui()->getUIMainHudWnd()->menuCloseCallback_Hint(nullptr);
    game.ui()->getUIMainHudWnd()->menuCloseCallback_Undo(nullptr);
    // A hint costs 5 coins, so one that passed the gate would leave 15.
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_EQ(game.sounds().size(), sounds);
}

TEST_F(HudButtons, NothingActsOnASolvedBoard) {
    game.dragCell(0, 0, 2, 0);
    game.dragCell(2, 0, 2, 3);
    ASSERT_TRUE(game.board()->getbClear());
    UIMainHud* hud = game.ui()->getUIMainHudWnd();
    const size_t sounds = game.sounds().size();
    // Called right after the clear, while the HUD is still on screen, so only the solved board can
    // hold these back.
    hud->menuCloseCallback_Hint(nullptr);
    hud->menuCloseCallback_Reset(nullptr);
    hud->menuCloseCallback_Back(nullptr);
    EXPECT_EQ(game.sounds().size(), sounds);
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_TRUE(game.board()->getbClear());
}

TEST_F(HudButtons, TheRowsLeaveAndTheHudHidesOnAClear) {
    UIMainHud* hud = game.ui()->getUIMainHudWnd();
    const eng::Vec2 stage = hud->getStageLabel()->getPosition();
    game.dragCell(0, 0, 2, 0);
    game.dragCell(2, 0, 2, 3);
    // At 0.25 s the rows are moving out, by 0.35 s the HUD is hidden, and by 0.55 s the label is
    // back at its old place for the next showing.
    game.wait(0.25);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_GT(hud->getStageLabel()->getPositionY(), stage.y);
    game.wait(0.1);
    EXPECT_FALSE(hud->isVisible());
    game.wait(0.2);
    EXPECT_EQ(hud->getStageLabel()->getPosition(), stage);  // back, unseen
}

}  // namespace
