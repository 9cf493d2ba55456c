// Rewarded videos: whoever reports one, the player gets 5 coins, saved at once, and the overlay.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "platform/AdMobMyListener.h"
#include "platform/AdPlugins.h"
#include "platform/HostBridge.h"
#include "tests/support/GameHarness.h"
#include "ui/UIEffect_GiftAd.h"
#include "ui/UIManager.h"

namespace {

// The test framework builds a new fixture for each test, so each one starts with its own game and
// 20 coins.
class Rewards : public ::testing::Test {
  protected:
    void SetUp() override {
        game.wait(3.5);
        // Calls made during the start are dropped, so the tests count only what a reward causes.
        game.host().clear();
    }
    // Counts the resource events whose last text is the given item id; the type and the amount are
    // not compared.
    int resourceEvents(const std::string& itemId) {
        int n = 0;
        for (const auto& c : game.host().callsTo("fnGameAnalyticsResourceEventJNI"))
            n += c.texts().back() == itemId;
        return n;
    }
    GameHarness game;
};

TEST_F(Rewards, HostRewardOfAKnownTypeGivesFiveCoins) {
    host::AppActivity_RewardTypeCall(1);
    EXPECT_EQ(game.save()->Coins, 20);  // nothing happens off the game thread's frame
    game.step();
    EXPECT_EQ(game.save()->Coins, 25);
    EXPECT_EQ(resourceEvents("videoAd"), 1);
    // One reward sends two resource events under different item ids, so each is counted on its
    // own.
    EXPECT_EQ(resourceEvents("stageClear"), 1);
    EXPECT_TRUE(game.isVisible("UIEffect_GiftAd"));
    EXPECT_NE(game.settings().getString("UserMapData").find("1,25,"), std::string::npos);
}

TEST_F(Rewards, HostRewardOfAnUnknownTypeGivesNoCoinsButSavesAndShowsTheOverlay) {
    host::AppActivity_RewardTypeCall(7);
    game.step();
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_EQ(resourceEvents("videoAd"), 0);
    EXPECT_EQ(game.settings().getString("UserMapData").rfind("1,20,", 0), 0u);
    ASSERT_TRUE(game.isVisible("UIEffect_GiftAd"));
    game.wait(1.5);
    auto labels = visibleLabels(game.ui()->getUIEffect_GiftAd());
    // The overlay names 5 coins even for an unknown type, while the balance stays at 20.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "5"), labels.end());
}

TEST_F(Rewards, EveryVideoFinishCountsSkippedAndFailedToo) {
    for (int state : {UNITY_ADS_ERROR, UNITY_ADS_SKIPPED, UNITY_ADS_COMPLETED})
        UnityAdsPlugin::listener()->unityAdsDidFinish("rewardedVideo", state);
    // Three results at 5 coins each: 20 + 15 = 35. No frame is stepped, since these listeners pay
    // at once, unlike the host's report.
    EXPECT_EQ(game.save()->Coins, 35);
    // The currency and the amount of 1000 play no part: this reward adds 5 like the others.
    AdMobPlugin::listener()->reward("any", "gems", 1000);
    EXPECT_EQ(game.save()->Coins, 40);
}

TEST_F(Rewards, AClosedRewardVideoLoadsTheNextOne) {
    // The start already made plug-in calls, which would spoil the empty check below.
    game.ads().calls.clear();
    AdMobPlugin::listener()->adViewWillDismissScreen("banner");
    EXPECT_TRUE(game.ads().calls.empty());
    AdMobPlugin::listener()->adViewWillDismissScreen("reward");
    ASSERT_EQ(game.ads().calls.size(), 1u);
    EXPECT_EQ(game.ads().calls[0].call, "cache");
    EXPECT_EQ(game.ads().calls[0].args, std::vector<std::string>{"reward"});
}

TEST(PluginStart, ListenersAreRegisteredAndThePlugInsStarted) {
    GameHarness game;
    std::vector<std::string> order;
    for (const auto& c : game.ads().calls) order.push_back(c.plugin + "." + c.call);
    // Comparing the whole list catches a missing call, an extra one and a changed order alike.
    EXPECT_EQ(order, (std::vector<std::string>{"facebook.init", "admob.init", "unityads.init"}));
    EXPECT_NE(AdMobPlugin::listener(), nullptr);
    EXPECT_NE(UnityAdsPlugin::listener(), nullptr);
    EXPECT_EQ(game.games().count("init"), 1);
    // Without the stored wish to sign in, the services are started but no sign-in is tried.
    EXPECT_EQ(game.games().count("signin"), 0);
}

}  // namespace
