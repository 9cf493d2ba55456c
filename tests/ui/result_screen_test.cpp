// The result screen: the package's progress counting up, and where the continue tap leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/PlayStart.h"
#include "tests/ui/ResultSupport.h"
#include "tests/ui/UiTestSupport.h"

using namespace board_test;

namespace {

using result_test::clearAndWaitForTheResult;
using result_test::kOneWire;
using result_test::result;

TEST(ResultScreen, AFirstClearCountsUpOneStagesWorth) {
    AssetsCopy::instance().writeMap(3, 12, kOneWire);
    GameHarness game(playOptions(3, 12));
    // Eleven of 60 stages is 18.33 per cent, shown as 18.3%; clearing the twelfth makes it 20.0%.
    giveStars(game, 3, 1, 11);
    startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(0.8);
    ASSERT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_EQ(result(game)->getPercentLabel()->getString(), "18.3%");
    EXPECT_TRUE(result(game)->getTrophy()->isVisible());
    EXPECT_FALSE(result(game)->getClearedText()->isVisible());
    EXPECT_FALSE(game.ui()->getInputReady());  // taps count from 0.5 s on

    // The limit of 60 frames turns a gate that never opens into a failed assertion instead of an
    // endless loop.
    int frames = 0;
    while (!game.ui()->getInputReady() && frames++ < 60) game.step();
    ASSERT_TRUE(game.ui()->getInputReady());
    int counting = 0;
    while (result(game)->getPercentLabel()->getString() != "20.0%" && counting < 100) {
        game.step();
        ++counting;
    }
    // From 18.3 to 20.0 is 1.7 points, so 17 frames means a tenth of a point per frame. The 30
    // further frames make sure the figure then stays put.
    EXPECT_EQ(counting, 17);
    game.step(30);
    EXPECT_EQ(result(game)->getPercentLabel()->getString(), "20.0%");
}

// 19 + 1 of 60 stages is 33.33 per cent: the count-up must not end a tenth past it.
TEST(ResultScreen, TheCountUpEndsOnTheTrueShare) {
    AssetsCopy::instance().writeMap(3, 20, kOneWire);
    GameHarness game(playOptions(3, 20));
    // Counting starts at 19 of 60, or 31.67 per cent. Seventeen full steps of a tenth would reach
    // 33.37 and show 33.4%, so the last step has to be cut short at the target.
    giveStars(game, 3, 1, 19);
    startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(6);  // the gift box of stage 20, then the result screen and its count-up
    ASSERT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_EQ(result(game)->getPercentLabel()->getString(), "33.3%");
}

TEST(ResultScreen, AReplayShowsTheClearedTextAndCountsNothing) {
    AssetsCopy::instance().writeMap(3, 5, kOneWire);
    GameHarness game(playOptions(3, 5));
    // The stars cover stages 1 to 12, so stage 5 is already cleared and this clear adds nothing to
    // the package's share.
    giveStars(game, 3, 1, 12);
    clearAndWaitForTheResult(game);
    EXPECT_TRUE(result(game)->getClearedText()->isVisible());
    EXPECT_FALSE(result(game)->getPercentLabel()->isVisible());
    EXPECT_FALSE(result(game)->getTrophy()->isVisible());
    // Shown and target share are equal from the start, which leaves nothing to count up.
    EXPECT_FLOAT_EQ(result(game)->getShownPercent(), result(game)->getTargetPercent());
}

TEST(ResultScreen, NoTapCountsDuringTheOpening) {
    AssetsCopy::instance().writeMap(3, 5, kOneWire);
    GameHarness game(playOptions(3, 5));
    startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(0.9);
    ASSERT_TRUE(game.isVisible("UIGameResult"));
    const int clicks = ui_test::clicks(game);  // the stars bring sounds of their own
    game.tap({240, 400});
    // Long enough for the opening to end, so a tap that was merely kept for later would take
    // effect by now and be noticed.
    game.wait(1.0);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_EQ(game.save()->StageIndex, 5);
    EXPECT_EQ(ui_test::clicks(game), clicks);
}

// The visible list names the windows that must be open after the continue tap.
struct ContinueCase {
    const char* name;
    int package, stage;
    bool packageComplete;
    std::vector<std::string> visible;
};

class ResultContinue : public testing::TestWithParam<ContinueCase> {};

TEST_P(ResultContinue, TheTapGoesOn) {
    const ContinueCase& c = GetParam();
    AssetsCopy::instance().writeMap(c.package, c.stage, kOneWire);
    AssetsCopy::instance().writeMap(c.package, c.stage + 1, kOneWire);
    GameHarness game(playOptions(c.package, c.stage));
    // With all 60 stages already starred, the clear itself does not complete the package, so the
    // tap leads to the list or the question and not to the package celebration.
    if (c.packageComplete) giveStars(game, c.package, 1, 60);
    clearAndWaitForTheResult(game);
    game.tap({240, 400});
    // Read before another frame runs, so the latest sound is the one made by the tap.
    EXPECT_EQ(game.sounds().back().file, "Sound/Button.wav");
    game.wait(1.1);
    EXPECT_FALSE(game.isVisible("UIGameResult"));
    for (const std::string& window : c.visible) EXPECT_TRUE(game.isVisible(window)) << window;
}

// An ordinary stage leads on to the next one and its HUD. Stage 60 of a finished package leads to
// the stage selection, but in package 7 a question box opens instead.
INSTANTIATE_TEST_SUITE_P(Choices, ResultContinue,
                         testing::Values(ContinueCase{"NextStage", 3, 5, false, {"UIMainHud"}},
                                         ContinueCase{"PackageList", 2, 60, true, {"UISelectMap"}},
                                         ContinueCase{"LastPackage", 7, 60, true, {"UIAskBox"}}),
                         [](const testing::TestParamInfo<ContinueCase>& info) {
                             return info.param.name;
                         });

TEST(ResultScreen, NextStageStartsAfterTheTap) {
    AssetsCopy::instance().writeMap(3, 5, kOneWire);
    AssetsCopy::instance().writeMap(3, 6, kOneWire);
    GameHarness game(playOptions(3, 5));
    clearAndWaitForTheResult(game);
    game.tap({240, 400});
    game.wait(0.6);
    EXPECT_EQ(game.save()->StageIndex, 6);
    // The stage number alone could change while the old board stays; an unsolved board shows that
    // stage 6 was really set up.
    EXPECT_FALSE(game.board()->getbClear());
}

TEST(ResultScreen, StageThirtyOfTheFirstPackageAsksForTheReview) {
    AssetsCopy::instance().writeMap(1, 30, kOneWire);
    GameHarness game(playOptions(1, 30));
    startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(0.8);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_TRUE(game.isVisible("UIAskBox"));
    // Brings the time since the clear to 1.4 s, past the opening in which taps are ignored, so
    // only the open question can be what stops the next tap.
    game.wait(0.6);
    game.tap({240, 200});  // below the question box: the result does not go on
    game.wait(0.6);
    EXPECT_EQ(game.save()->StageIndex, 30);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
}

TEST(ResultScreen, StageTwentyOneOfTheFirstPackageInvitesToSignIn) {
    // The invitation belongs to this particular stage of package 1, so the test has to clear
    // exactly that one.
    AssetsCopy::instance().writeMap(1, 21, kOneWire);
    GameHarness game(playOptions(1, 21));
    clearAndWaitForTheResult(game);
    EXPECT_TRUE(game.isVisible("UIPopup_GoogleSignIn"));
}

}  // namespace
