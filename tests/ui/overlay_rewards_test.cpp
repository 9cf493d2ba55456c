// The coin overlay and the package-cleared overlay: texts, what a tap does, a second showing.
#include <gtest/gtest.h>

#include "tests/board/PlayStart.h"
#include "ui/UIEffect_GiftAd.h"
#include "ui/UIEffect_PackClear.h"
#include "ui/UIManager.h"

using namespace board_test;

namespace {

class Overlays : public testing::Test {
  protected:
    Overlays() : game(playOptions(3, 5)) {}
    void SetUp() override { game.wait(4.1); }  // the title's opening is over
    // Expected texts are looked up by index in the game's own table, so a change of wording does
    // not break these tests.
    std::string text(int n) { return game.gm()->getText_at_Index(n); }
    GameHarness game;
};

TEST_F(Overlays, TheCoinOverlayNamesItsAmount) {
    UIEffect_GiftAd* overlay = game.ui()->getUIEffect_GiftAd();
    game.ui()->setShow_Effect_GiftAd(true, 20);
    EXPECT_EQ(overlay->getMessageLabel()->getString(), text(52));
    EXPECT_EQ(overlay->getAmountLabel()->getString(), "20");
    // Shown again without being hidden first: both labels must be replaced. The amount also
    // selects the message, text 52 for 20 and text 88 for 5.
    game.ui()->setShow_Effect_GiftAd(true, 5);
    EXPECT_EQ(overlay->getMessageLabel()->getString(), text(88));
    EXPECT_EQ(overlay->getAmountLabel()->getString(), "5");
}

TEST_F(Overlays, ATapClicksButOnlyOkCloses) {
    game.ui()->setShow_Effect_GiftAd(true, 5);
    // Taken after the overlay is shown, so only a sound caused by the tap can make the difference
    // of one.
    const size_t sounds = game.sounds().size();
    game.tap({240, 700});
    EXPECT_EQ(game.sounds().size(), sounds + 1);
    EXPECT_TRUE(game.isVisible("UIEffect_GiftAd"));
    game.wait(2.0);  // the button has popped in
    ASSERT_TRUE(game.tapPicture("ui/btn_ok0001.png"));
    EXPECT_FALSE(game.isVisible("UIEffect_GiftAd"));
}

TEST_F(Overlays, ThePackageOverlayNamesThePackageAndUnlocksItsAchievement) {
    // Has to be set before the showing, because the achievement list is read straight afterwards
    // without a frame in between.
    game.games().signedIn = true;
    game.save()->PackageIndex = 3;
    game.ui()->setShow_Effect_PackClear(true);
    UIEffect_PackClear* overlay = game.ui()->getUIEffect_PackClear();
    EXPECT_EQ(overlay->getPackageNameLabel()->getString(), text(102));
    ASSERT_EQ(game.games().achievements.size(), 1u);
    EXPECT_EQ(game.games().achievements[0], "Pack C");
    game.tap({240, 700});
    EXPECT_TRUE(game.isVisible("UIEffect_PackClear"));
}

TEST_F(Overlays, ASecondShowingStartsTheTrophyAfresh) {
    UIEffect_PackClear* overlay = game.ui()->getUIEffect_PackClear();
    game.ui()->setShow_Effect_PackClear(true);
    // Read before a frame has run, so this is where the animation starts. The ASSERT_NE below
    // proves the trophy really moved; without it the final comparison could pass on a trophy that
    // never moves.
    const eng::Vec2 start = overlay->getTrophy()->getPosition();
    game.wait(3.0);
    ASSERT_NE(overlay->getTrophy()->getPosition(), start);
    game.ui()->setShow_Effect_PackClear(false);
    game.ui()->setShow_Effect_PackClear(true);
    EXPECT_EQ(overlay->getTrophy()->getPosition(), start);
    EXPECT_EQ(overlay->getTrophy()->getOpacity(), 0);
    // A tint left over from the first showing would still be visible at this point.
    game.wait(1.2);  // before the pulse starts again
    EXPECT_EQ(overlay->getTrophy()->getColor(), eng::Color3B::white());
    EXPECT_EQ(overlay->getLightning()->getColor(), eng::Color3B::white());
}

TEST_F(Overlays, NextWaitsForInput) {
    game.ui()->setShow_Effect_PackClear(true);
    game.ui()->setInputReady(false);
    // The callback is called directly, so this tests its own check of the input gate and not the
    // touch handling in front of it.
    game.ui()->getUIEffect_PackClear()->menuCloseCallback_Ok(nullptr);
    EXPECT_TRUE(game.isVisible("UIEffect_PackClear"));
}

}  // namespace
