// The title screen: the opening, the first launch, the button gate and the buttons.
#include <gtest/gtest.h>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIFirstPage.h"
#include "ui/UIManager.h"

using namespace ui_test;

// tapPicture succeeds although the press is ignored, so its result says nothing about the button.
// The click count and the missing HUD do.
TEST(Title, ReturningPlayerPressesDuringTheOpeningAreIgnored) {
    GameHarness game(returningPlayer(5, 2));
    game.wait(1);
    ASSERT_TRUE(game.tapPicture(kPlay));
    game.wait(2.9 - 2.0 / 60);  // just before the opening ends at 4 s
    ASSERT_TRUE(game.tapPicture(kPlay));
    EXPECT_EQ(clicks(game), 0);
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_TRUE(game.ui()->getUIFirstPageWnd()->isStarting());
}

TEST(Title, PlayStartsTheStoredStageAfterTheOpening) {
    GameHarness game(returningPlayer(5, 2));
    game.wait(4);
    EXPECT_FALSE(game.ui()->getUIFirstPageWnd()->isStarting());
    EXPECT_EQ(game.save()->StageIndex, 5);
    EXPECT_EQ(game.save()->PackageIndex, 2);
    ASSERT_TRUE(game.tapPicture(kPlay));
    EXPECT_EQ(clicks(game), 1);
    EXPECT_EQ(game.gm()->getNowLevel(), 5);
    EXPECT_TRUE(game.isVisible("UIMainHud"));
    // The title outlives the tap: it stays up next to the HUD and is gone half a second later.
    EXPECT_TRUE(game.isVisible("UIFirstPage"));
    game.wait(0.5);
    EXPECT_FALSE(game.isVisible("UIFirstPage"));
}

TEST(Title, OpeningFliesTheLogoAndButtonsIn) {
    GameHarness game(returningPlayer());
    UIFirstPage* title = game.ui()->getUIFirstPageWnd();
    const eng::Vec2 o = eng::App::instance().visibleOrigin();
    EXPECT_EQ(title->getLogo()->getOpacity(), 0);
    game.wait(2.0);
    // Halfway through, the small buttons still rest on the lower edge of the visible area; by 4 s
    // they have risen 111 above it. Heights are measured from the visible origin, which need not
    // be 0.
    EXPECT_FLOAT_EQ(title->getSmallButtons()[0]->getPositionY(), o.y);
    game.wait(2.0);
    EXPECT_EQ(title->getLogo()->getOpacity(), 255);
    EXPECT_EQ(title->getPlayButton()->getOpacity(), 255);
    EXPECT_NEAR(title->getPlayButton()->getScale(), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(title->getSmallButtons()[2]->getPositionY(), o.y + 111);
    EXPECT_TRUE(title->getPlayGlow()->isVisible());
}

// Stage 5 is valid by itself, but with package 0 the pair is dropped as a whole: both values stay
// at 1.
TEST(Title, StoredStageWithoutPackageLeavesTheCurrentStage) {
    GameHarness game(returningPlayer(5, 0));
    game.wait(4);
    EXPECT_EQ(game.save()->StageIndex, 1);
    EXPECT_EQ(game.save()->PackageIndex, 1);
}

// A resume point that names no stage (a damaged or edited settings file) must not open an empty
// board or overflow the stage select: Play starts the first stage instead.
TEST(Title, AResumePointOutsideTheStagesStartsTheFirstStage) {
    struct Case {
        int stage, package;
    };
    // Stages run from 1 to 60 and packages from 1 to 7. 61 and 8 lie just past the ends, and
    // 2147483647 is the largest 32-bit int, where adding one or multiplying by the stages of a
    // package would overflow. Some cases pair a bad value with a good one, so each half has to be
    // checked.
    for (Case c : {Case{61, 1}, Case{1, 9}, Case{1, 8}, Case{60, 2147483647},
                   Case{2147483647, 2147483647}, Case{2147483647, 3}}) {
        SCOPED_TRACE(std::to_string(c.package) + "-" + std::to_string(c.stage));
        // A new game for each case, so the save and the windows of the case before cannot carry
        // over.
        GameHarness game(returningPlayer(c.stage, c.package));
        game.wait(4);
        EXPECT_EQ(game.save()->StageIndex, 1);
        EXPECT_EQ(game.save()->PackageIndex, 1);
        ASSERT_TRUE(game.tapPicture(kPlay));
        game.wait(1.5);
        ASSERT_TRUE(game.isVisible("UIMainHud"));
        EXPECT_GT(game.board()->getBulbCount(), 0);
        EXPECT_TRUE(game.messageBoxes().empty());
        // The stage select of the package in play opens too.
        game.key();
        game.wait(1.5);
        EXPECT_TRUE(game.isVisible("UISelectMap"));
    }
    // The last stage of the last package is a real place to resume.
    GameHarness last(returningPlayer(60, 7));
    last.wait(4);
    EXPECT_EQ(last.save()->StageIndex, 60);
    EXPECT_EQ(last.save()->PackageIndex, 7);
}

TEST(Title, WithSoundOffButtonsWorkSilently) {
    GameOptions o = returningPlayer(3, 1);
    auto preset = o.presetSettings;
    // The earlier function is captured as a copy because this lambda replaces it in the same
    // field. Calling it through o.presetSettings would make the lambda call itself without end.
    o.presetSettings = [preset](eng::Settings& s) {
        preset(s);
        s.setBool("IsSoundOff", true);
    };
    GameHarness game(o);
    game.wait(4);
    ASSERT_TRUE(game.tapPicture(kPlay));
    // With the sound off the click count stays 0 even for a press that works, so the level is what
    // proves the button acted.
    EXPECT_EQ(clicks(game), 0);
    EXPECT_EQ(game.gm()->getNowLevel(), 3);
}

// Two separate gates, tried one after the other. The pop-up is closed before the transition
// starts, so the second tap can only be stopped by the transition, and no time passes between
// starting it and tapping. The click count at the end covers both taps.
TEST(Title, ButtonsWaitForThePopUpAndTheTransition) {
    GameHarness game(returningPlayer());
    game.wait(4);
    game.ui()->setShow_Popup_Option(true);
    ASSERT_TRUE(game.tapPicture(kPlay));
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    game.ui()->setShow_Popup_Option(false);
    game.ui()->PlayBackCutAction();
    ASSERT_TRUE(game.tapPicture(kPlay));
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_EQ(clicks(game), 0);
}

TEST(Title, SupportButtonAsksTheHostAndItsAnswerSendsTheMail) {
    GameHarness game(returningPlayer());
    // The answer has to be in place before the tap, which sends the request at once. The mail is
    // looked for only after two more steps.
    game.host().adIdAnswer = std::pair<std::string, std::string>{"14", "1.0.0"};
    game.wait(4);
    UIFirstPage* title = game.ui()->getUIFirstPageWnd();
    game.tap(title->getSmallButtons()[1]->convertToWorldSpace({10, 10}));
    EXPECT_EQ(game.host().count("getAdId"), 1);
    game.step(2);
    auto mails = game.host().callsTo("SendMail");
    ASSERT_EQ(mails.size(), 1u);
    // The first half of the answer, "14", ends up as the Android version and the second, "1.0.0",
    // as the version after the v.
    EXPECT_EQ(mails[0].texts(),
              (std::vector<std::string>{"[CRM] Wattsome v1.0.0, Android 14 Support", " "}));
}
