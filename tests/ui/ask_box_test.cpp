// The question box's kinds and answers.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIAskBox.h"
#include "ui/UIManager.h"

using namespace ui_test;

// Drives the question box through its kinds and checks what each answer changes: the layout, the
// next step, a call to the host, the saved game or the stored settings. The fixture first waits
// four seconds, so the title's opening is over before a box appears. A test opens a kind through
// the UI manager, taps the yes or no picture, then reads the same box again, because a follow-up
// step reuses that box instead of opening another window.
class AskBox : public ::testing::Test {
  protected:
    void SetUp() override { game.wait(4); }
    UIAskBox* box() { return game.ui()->getUIAskBoxWnd(); }
    // Measured from the middle of the visible area, origin included, so the expected 40 and 90 do
    // not depend on the screen's size or offset.
    float logoRise() {
        const eng::App& app = eng::App::instance();
        return box()->getLogo()->getPositionY() -
               (app.visibleOrigin().y + app.visibleSize().height / 2);
    }
    GameHarness game{returningPlayer()};
};

TEST_F(AskBox, ReviewYesLeadsToTheRateStepAndThenTheStore) {
    game.ui()->setShowAskBox_ReviewFirst(true);
    EXPECT_FLOAT_EQ(logoRise(), 40);
    EXPECT_FALSE(box()->getMessageLabel()->isVisible());
    ASSERT_TRUE(game.tapPicture(kYes));
    EXPECT_EQ(box()->getPopupType(), UIAskBox::kReviewOk);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(box()->getReviewStar()->isVisible());
    EXPECT_FALSE(box()->getLogo()->isVisible());
    EXPECT_EQ(box()->getTitleLabel()->getString(), game.gm()->getText_at_Index(47));
    ASSERT_TRUE(game.tapPicture(kYes));
    EXPECT_EQ(game.host().count("GoReview"), 1);
    EXPECT_TRUE(game.gm()->getIsShowReview());
    // The flag must reach the settings as well as the game manager, or the next start would not
    // know of it.
    EXPECT_TRUE(game.settings().getBool("IsShowReview"));
    EXPECT_FALSE(box()->isVisible());
}

TEST_F(AskBox, ReviewNoLeadsToTheMailStepAndItsYesAsksForTheMail) {
    game.ui()->setShowAskBox_ReviewFirst(true);
    ASSERT_TRUE(game.tapPicture(kNo));
    EXPECT_EQ(box()->getPopupType(), UIAskBox::kReviewNo);
    EXPECT_TRUE(box()->getMailIcon()->isVisible());
    EXPECT_TRUE(box()->isVisible());
    ASSERT_TRUE(game.tapPicture(kYes));
    EXPECT_EQ(game.host().count("getAdId"), 1);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(game.gm()->getIsShowReview());
}

TEST_F(AskBox, RateStepWithoutTheStoreMethodStaysOpenAndUnrated) {
    game.host().removeMethod("GoReview");
    game.ui()->setShowAskBox_ReviewFirst(true);
    ASSERT_TRUE(game.tapPicture(kYes));
    ASSERT_TRUE(game.tapPicture(kYes));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->getPopupType(), UIAskBox::kReviewOk);
    // Asks whether the key exists at all: getBool alone could not tell a stored false from a value
    // never written.
    EXPECT_FALSE(game.settings().has("IsShowReview"));
}

TEST_F(AskBox, LogoMovesBackForTheQuitQuestion) {
    game.ui()->setShowAskBox_ReviewFirst(true);
    // Opened straight over the review question, so a logo height or hidden message left from that
    // layout would show here.
    game.ui()->setShowAskBox_GameEnd(true);
    EXPECT_FLOAT_EQ(logoRise(), 90);
    EXPECT_TRUE(box()->getMessageLabel()->isVisible());
    EXPECT_EQ(box()->getYesLabel()->getString(), game.gm()->getText_at_Index(187));
    EXPECT_EQ(box()->getNoLabel()->getString(), game.gm()->getText_at_Index(186));
}

TEST_F(AskBox, NoticeHasOnlyItsSingleButton) {
    game.ui()->setShowAskBox_ResumeWnd(true);
    EXPECT_FALSE(box()->getYesButton()->isVisible());
    EXPECT_FALSE(box()->getNoButton()->isVisible());
    EXPECT_FALSE(game.findPicture(kYes, nullptr));
    EXPECT_TRUE(box()->getNoteLabel()->isVisible());
    ASSERT_TRUE(game.tapPicture(kNo));  // the single button shows the same picture
    // The player started at stage 5 of package 2, so package 7 and stage 1 can only come from this
    // button.
    EXPECT_EQ(game.save()->PackageIndex, 7);
    EXPECT_EQ(game.save()->StageIndex, 1);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(game.isVisible("UISelectMap"));
    EXPECT_EQ(clicks(game), 1);
}

TEST_F(AskBox, PressesWhileInputIsNotReadyAreIgnored) {
    game.ui()->setShowAskBox_GameEnd(true);
    // The transition clears the input-ready flag. Without that gate, the no button of the quit
    // question would end the app with a click.
    game.ui()->PlayBackCutAction();
    ASSERT_TRUE(game.tapPicture(kNo));
    EXPECT_EQ(game.host().count("KillApp"), 0);
    EXPECT_EQ(clicks(game), 0);
}
