// Whatever opens over a screen is drawn above it whole and takes its touches: a reward over the
// stage grid, the sign-in bonus over the game-services pop-up that asked for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/DumpNodes.h"
#include "platform/HostBridge.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

using namespace ui_test;

namespace {

// Every thing of the upper window is drawn after every thing of the lower one.
void expectDrawnAbove(const std::string& upper, const std::string& lower) {
    const std::vector<SeenNode> nodes = seenNodes();
    size_t lastLower = 0, firstUpper = nodes.size();
    bool anyLower = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].window == lower) lastLower = i, anyLower = true;
        if (nodes[i].window == upper) firstUpper = std::min(firstUpper, i);
    }
    ASSERT_TRUE(anyLower) << lower << " shows nothing";
    ASSERT_LT(firstUpper, nodes.size()) << upper << " shows nothing";
    EXPECT_GT(firstUpper, lastLower)
        << nodes[lastLower].name << " of " << lower << " is drawn over " << upper;
}

eng::Vec2 centreOf(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

TEST(OverlayStacking, AVideoRewardOverTheStageGridIsSeenWholeAndKeepsTheGridFromTaps) {
    GameHarness game(returningPlayer(1, 1));  // the grid opens at its first row
    game.wait(4.1);
    ASSERT_TRUE(game.tapPicture(kPlay));
    game.wait(1.0);
    game.key();  // to the stage grid of the package
    game.wait(2.0);
    ASSERT_TRUE(game.isVisible("UISelectMap"));

    host::AppActivity_RewardTypeCall(0);
    game.wait(2.0);
    ASSERT_TRUE(game.isVisible("UIEffect_GiftAd"));
    expectDrawnAbove("UIEffect_GiftAd", "UISelectMap");

    // Stage 1 is playable and its cell lies under the open overlay.
    UISelectMapIndexItem* first = game.ui()->getUISelectMapWnd()->stageItem(1);
    ASSERT_NE(first, nullptr);
    game.tap(centreOf(first->SlotButton));
    game.wait(1.0);
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_TRUE(game.isVisible("UISelectMap"));
    EXPECT_TRUE(game.isVisible("UIEffect_GiftAd"));
}

TEST(OverlayStacking, TheSignInBonusOpensAboveTheGameServicesPopUpAndItsOkAnswers) {
    GameHarness game(returningPlayer());
    game.wait(4.1);
    game.ui()->setShow_Popup_Google(true);
    game.wait(1.0);
    ASSERT_TRUE(game.tapPicture("ui/slot_popup_red0001.png"));  // sign in
    game.games().connect();
    game.wait(2.0);
    ASSERT_TRUE(game.isVisible("UIEffect_GiftAd"));
    EXPECT_EQ(game.visibleWindows().back(), "UIEffect_GiftAd");
    expectDrawnAbove("UIEffect_GiftAd", "UIPopup_Google");

    ASSERT_TRUE(game.tapPicture("ui/btn_ok0001.png"));
    EXPECT_FALSE(game.isVisible("UIEffect_GiftAd"));
    EXPECT_TRUE(game.isVisible("UIPopup_Google"));
}

}  // namespace
