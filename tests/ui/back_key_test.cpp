// The back key on every screen, and the screen-change transition that blocks it.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "tests/support/FixtureAssets.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIAskBox.h"
#include "ui/UIGameResult.h"
#include "ui/UIManager.h"

using namespace ui_test;

TEST(BackKey, OnTheTitleAsksToQuitAndASecondPressClosesTheQuestionUnanswered) {
    GameHarness game(returningPlayer());
    game.wait(4);
    game.key();
    ASSERT_TRUE(game.isVisible("UIAskBox"));
    EXPECT_EQ(game.ui()->getUIAskBoxWnd()->getPopupType(), UIAskBox::kGameEnd);
    game.key();
    EXPECT_FALSE(game.isVisible("UIAskBox"));
    EXPECT_EQ(game.host().count("KillApp"), 0);
    EXPECT_EQ(clicks(game), 0);
}

TEST(BackKey, QuitQuestionNoEndsTheRunAndYesGoesBackSilently) {
    GameHarness game(returningPlayer());
    game.wait(4);
    game.key();
    ASSERT_TRUE(game.tapPicture(kYes));
    EXPECT_FALSE(game.isVisible("UIAskBox"));
    EXPECT_EQ(clicks(game), 0);
    game.key();
    ASSERT_TRUE(game.tapPicture(kNo));
    EXPECT_EQ(game.host().count("KillApp"), 1);
    EXPECT_EQ(clicks(game), 1);
    EXPECT_TRUE(game.isVisible("UIAskBox"));  // the app ends without closing it
}

TEST(BackKey, DoesNothingDuringTheTransition) {
    GameHarness game(returningPlayer(2, 1));
    game.wait(4);
    ASSERT_TRUE(game.tapPicture(kPlay));
    game.wait(0.5);
    game.key();
    EXPECT_EQ(game.visibleWindows(), std::vector<std::string>{"UIMainHud"});
    game.wait(0.5);
    ASSERT_TRUE(game.ui()->getInputReady());
    game.key();
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_FALSE(game.isVisible("UIAskBox"));
    EXPECT_FALSE(game.ui()->getInputReady());  // the HUD's way back plays the transition
}

TEST(BackKey, ClosesAnOpenPopUpFirst) {
    GameHarness game(returningPlayer());
    game.wait(4);
    game.ui()->setShow_Popup_Option(true);
    game.key();
    EXPECT_EQ(game.visibleWindows(), std::vector<std::string>{"UIFirstPage"});
}

class ResultScreenBack : public ::testing::Test {
  protected:
    void SetUp() override {
        game.wait(3);  // stage 1 has started by itself
        game.wait(1);
    }
    void showResultAfter(int package, int stage) {
        game.save()->PackageIndex = package;
        game.save()->StageIndex = stage;
        game.gm()->setNowLevel(stage);
        game.ui()->getUIGameResult()->setVisible(true);
    }
    GameHarness game;
};

TEST_F(ResultScreenBack, AfterStage30OfPackage1OffersTheReviewAndGoesOn) {
    showResultAfter(1, 30);
    game.key();
    EXPECT_TRUE(game.isVisible("UIAskBox"));
    EXPECT_EQ(game.ui()->getUIAskBoxWnd()->getPopupType(), UIAskBox::kReviewFirst);
    EXPECT_FALSE(game.isVisible("UIGameResult"));
    game.wait(0.5);
    EXPECT_EQ(game.save()->StageIndex, 31);
}

TEST_F(ResultScreenBack, OtherwiseOpensTheStageGrid) {
    game.gm()->setIsShowReview(true);
    showResultAfter(1, 30);
    game.key();
    EXPECT_FALSE(game.isVisible("UIAskBox"));
    EXPECT_FALSE(game.isVisible("UIGameResult"));
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    game.wait(1);
    EXPECT_TRUE(game.isVisible("UISelectMap"));
}

// The HUD hides itself with a clear, so when the package list opens from the result screen after
// stage 60 of a package that was already complete, nothing lies under it: the back key is the
// package list's own back action, which returns to the title.
TEST(BackKey, OnThePackageListAfterStage60ReturnsToTheTitle) {
    FixtureAssets assets;
    assets.write("map/2/60.map", "0#0#1#1#,2#0#2#1#,100#0#0#192#0#,");
    GameOptions o = returningPlayer(60, 2);
    o.assetsDir = assets.path();
    GameHarness game(o);
    for (size_t p : {0u, 1u})
        for (auto& record : game.gm()->stageRecords()[p]) record.Stars = 2;
    game.wait(4);
    ASSERT_TRUE(game.tapPicture(kPlay));
    game.wait(1);
    game.dragCell(0, 0, 2, 0);
    game.wait(3);
    ASSERT_EQ(game.visibleWindows(), std::vector<std::string>{"UIGameResult"});
    game.tap({240, 400});
    game.wait(1);
    ASSERT_EQ(game.visibleWindows(), std::vector<std::string>{"UISelectMap"});
    game.key();
    game.wait(0.5);
    EXPECT_EQ(game.visibleWindows(), std::vector<std::string>{"UIFirstPage"});
}

TEST(Transition, BlocksInputForOneSecondAndBlacksOutInTheMiddle) {
    GameHarness game(returningPlayer());
    game.wait(4);
    UIManager* ui = game.ui();
    ui->PlayBackCutAction();
    EXPECT_FALSE(ui->getInputReady());
    game.wait(0.3);
    EXPECT_TRUE(ui->getBlackoutImage()->isVisible());
    EXPECT_TRUE(ui->getTransitionImage()->isVisible());
    game.wait(0.3);
    EXPECT_FALSE(ui->getBlackoutImage()->isVisible());
    // A second transition does not hold input beyond the first one's end.
    ui->PlayBackCutAction();
    game.wait(0.4 - 1.0 / 60);
    EXPECT_FALSE(ui->getInputReady());
    game.step();
    EXPECT_TRUE(ui->getInputReady());
}
