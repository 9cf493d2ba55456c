// What the play screen's HUD shows: stage, coins, the star, the undo tint and the tutorial
// caption and arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/UIMainHud.h"
#include "tests/board/PlayStart.h"
#include "ui/UIManager.h"

using namespace board_test;

namespace {

// Plays stages written for the test or taken from package 1 and compares the HUD's labels, tints
// and pictures with the game state after each action. Maps are written before the game that plays
// them is created, and coins and stars are set before play starts, so the HUD is first shown with
// those values. Animated parts are checked by stepping frames, because a single look could miss a
// shake, a bounce or a blink.
const char* const kTwoWires = "0#0#1#1#,2#0#2#2#,2#3#2#1#,100#0#0#192#0#,100#192#0#192#288#,";
// Three wires leave one unrevealed after two hints, so the third press is refused for lack of
// coins and not for lack of hints. The wire entries use cell numbers times 96: cell (5, 3) appears
// as 480, 288.
const char* const kThreeWires =
    "0#0#1#1#,2#0#2#2#,2#3#2#2#,5#3#2#1#,100#0#0#192#0#,100#192#0#192#288#,100#192#288#480#288#,";

UIMainHud* hud(GameHarness& game) {
    return game.ui()->getUIMainHudWnd();
}

// The label is centred on its position, so half its width leads to its left edge and the icon sits
// 20 further left. A label 30 wide at x = 100 puts the icon at 100 - 20 - 15 = 65.
void expectCoinIconBesideItsCount(UIMainHud* h) {
    EXPECT_FLOAT_EQ(
        h->getCoinIcon()->getPositionX(),
        h->getCoinLabel()->getPositionX() - 20 - h->getCoinLabel()->getContentSize().width * 0.5f);
}

TEST(HudCounts, CoinsFollowAHintAndTheIconFollowsTheCount) {
    AssetsCopy::instance().writeMap(kScenarioPackage, 44, kThreeWires);
    GameHarness game(playOptions(kScenarioPackage, 44));
    // Enough for two hints at 5 coins each: 12, 7, 2. The third press then finds too few.
    game.save()->Coins = 12;
    startPlay(game);
    UIMainHud* h = hud(game);
    EXPECT_EQ(h->getStageLabel()->getString(), "44");
    EXPECT_EQ(h->getCoinLabel()->getString(), "12");
    expectCoinIconBesideItsCount(h);
    const float before = h->getCoinIcon()->getPositionX();

    ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
    EXPECT_EQ(h->getCoinLabel()->getString(), "7");
    expectCoinIconBesideItsCount(h);
    EXPECT_NE(h->getCoinIcon()->getPositionX(), before);  // one digit fewer
    ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
    EXPECT_EQ(h->getCoinLabel()->getString(), "2");
    EXPECT_EQ(game.board()->revealedHintCount(), 2);
    // One report for each hint paid for.
    EXPECT_EQ(game.host().count("fnGameAnalyticsResourceEventJNI"), 2);

    // Two coins buy nothing: the board stays, the button shakes.
    ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
    EXPECT_EQ(h->getCoinLabel()->getString(), "2");
    // A few frames into the shake the button is tilted; after half a second it must rest at
    // exactly zero, or it would stay crooked.
    game.step(3);
    EXPECT_NE(h->getHintButton()->getRotation(), 0);
    game.wait(0.5);
    EXPECT_EQ(h->getHintButton()->getRotation(), 0);
}

TEST(HudCounts, TheStarShowsForAStageSolvedBefore) {
    AssetsCopy::instance().writeMap(kScenarioPackage, 42, kTwoWires);
    AssetsCopy::instance().writeMap(kScenarioPackage, 43, kTwoWires);
    {
        // The block ends this game before the next one starts, as both work with the single App
        // instance.
        GameHarness game(playOptions(kScenarioPackage, 42));
        giveStars(game, kScenarioPackage, 42, 42, 2);
        startPlay(game);
        EXPECT_TRUE(hud(game)->getStarImage()->isVisible());
    }
    GameHarness game(playOptions(kScenarioPackage, 43));
    // The star goes to stage 42 while 43 is played, so a HUD that looked at the package or at a
    // neighbouring stage would fail.
    giveStars(game, kScenarioPackage, 42, 42, 2);
    startPlay(game);
    EXPECT_FALSE(hud(game)->getStarImage()->isVisible());
}

TEST(HudCounts, UndoIsGreyWhileThereIsNothingToTakeBack) {
    AssetsCopy::instance().writeMap(kScenarioPackage, 42, kTwoWires);
    GameHarness game(playOptions(kScenarioPackage, 42));
    startPlay(game);
    UIMainHud* h = hud(game);
    const eng::Color3B grey{130, 130, 130};
    EXPECT_EQ(h->getUndoButton()->getColor(), grey);
    // Counts sounds of every kind; the check of the last file below makes sure the added one is
    // the button's.
    const size_t clicks = game.sounds().size();
    ASSERT_TRUE(game.tapPicture("ui/btn_cancel0001.png"));
    // Grey is only a tint here: the button still takes the press and clicks, though there is
    // nothing to undo.
    EXPECT_EQ(game.sounds().size(), clicks + 1);
    EXPECT_EQ(game.sounds().back().file, "Sound/Button.wav");

    game.dragCell(0, 0, 2, 0);
    EXPECT_EQ(h->getUndoButton()->getColor(), (eng::Color3B{255, 255, 255}));
    ASSERT_TRUE(game.tapPicture("ui/btn_cancel0001.png"));
    EXPECT_TRUE(game.board()->getLineList().empty());
    EXPECT_EQ(h->getUndoButton()->getColor(), grey);
    // Undo removes the wire but not the move: one drag followed by one undo still counts 1.
    EXPECT_EQ(game.save()->MoveCount, 1);
}

TEST(HudCounts, StageThreeOfTheFirstPackageShowsItsCaptionAndTheArrow) {
    GameHarness game(playOptions(1, 3));
    startPlay(game);
    UIMainHud* h = hud(game);
    EXPECT_TRUE(h->getTutoTextImage()->isVisible());
    EXPECT_EQ(h->getTutoTextImage()->getTextureRect(), eng::Rect(0, 200, 480, 100));
    EXPECT_TRUE(h->getArrowImage()->isVisible());
    const float rest = h->getArrowImage()->getPositionY();
    float highest = rest;
    // At 60 frames a second this is about 2.3 s. The highest position is kept because the frame of
    // the peak is not known, and the tolerance allows for a peak that falls between two frames.
    for (int i = 0; i < 140; ++i) {  // one bounce and its pause
        game.step();
        highest = std::max(highest, h->getArrowImage()->getPositionY());
    }
    EXPECT_NEAR(highest, rest + 15, 0.5);
}

// Each captioned stage of package 1 shows its own row of the caption picture, and the stages
// next to them none.
TEST(HudCounts, CaptionedStagesShowTheirOwnRow) {
    struct Case {
        int stage;
        float row;  // -1: no caption
    };
    // The rows follow the order of the captioned stages, not their numbers: 4 uses 300, 6 uses 400
    // and 45 uses 600, so a row cannot be worked out from the stage number alone.
    const Case cases[] = {{4, 300}, {6, 400}, {7, 500}, {8, -1}, {45, 600}, {46, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        GameHarness game(playOptions(1, c.stage));
        startPlay(game);
        eng::Sprite* caption = hud(game)->getTutoTextImage();
        // Stops at the first wrong stage, which the trace above names.
        ASSERT_EQ(caption->isVisible(), c.row >= 0);
        if (c.row >= 0) {
            EXPECT_EQ(caption->getTextureRect(), eng::Rect(0, c.row, 480, 100));
        }
        EXPECT_FALSE(hud(game)->getArrowImage()->isVisible());
    }
}

// Stage 5 lies between the captioned stages 4 and 6, a gap the table above leaves out.
TEST(HudCounts, StageFiveHasNoCaption) {
    GameHarness game(playOptions(1, 5));
    startPlay(game);
    EXPECT_FALSE(hud(game)->getTutoTextImage()->isVisible());
    EXPECT_FALSE(hud(game)->getArrowImage()->isVisible());
}

// On the double-wire stage the caption blinks while a cell has a single wire end.
TEST(HudCounts, TheCaptionOfStageTwoBlinksOnASingleWire) {
    GameHarness game(playOptions(1, 2));
    startPlay(game);
    eng::Sprite* caption = hud(game)->getTutoTextImage();
    game.dragCell(1, 2, 3, 2);
    EXPECT_EQ(caption->getNumberOfRunningActions(), 2u);  // power source and bulb
    // Repeating the drag adds a second wire beside the first. Both cells then have two ends, so
    // the blinking stops and the stage is solved.
    game.dragCell(1, 2, 3, 2);
    EXPECT_EQ(caption->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(game.board()->getbClear());
}

// A caption left blinking on stage 2 must not come back over a stage without a caption.
TEST(HudCounts, ABlinkLeftOnStageTwoEndsWithTheStage) {
    GameHarness game(playOptions(1, 2));
    startPlay(game);
    game.dragCell(1, 2, 3, 2);  // one wire end at each cell: the caption blinks
    // Leaves the stage while the blink is still running, without the second wire that would have
    // ended it.
    game.gm()->ResetGame_SelectStage(5);
    game.wait(1.0);
    ASSERT_EQ(game.save()->StageIndex, 5);
    eng::Sprite* caption = hud(game)->getTutoTextImage();
    // Checks each frame for 4 s, since a blinking caption is hidden part of the time and one look
    // could fall in such a moment.
    for (int i = 0; i < 240; ++i) {
        game.step();
        ASSERT_FALSE(caption->isVisible()) << "frame " << i;
    }
}

}  // namespace
