// Rewarded videos: every report, whichever plug-in or the host sends it, is worth 5 coins.
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "platform/Analytics.h"
#include "ui/UIManager.h"

namespace {
constexpr int kVideoReward = 5;
}

void GameManager::get_AD_Reward_Type(int type) {
    // Types 0, 1 and 2 earn the coins; 3 or -1 still goes through the save and the redraw.
    Give_VideoReward(type >= 0 && type <= 2);
}

void GameManager::Give_VideoReward(bool credit) {
    if (credit) {
        // Added before Save_UserData, which reads Coins for the record: 10 held become 15, and 15
        // is stored.
        UserSaveData::getInstance()->Coins += kVideoReward;
        GameAnalytics::getInstance()->fnGameAnalyticsResourceEventJNI(
            GAME_ANALYTICS_FLOW_SOURCE, "Coin", kVideoReward, "rewrard", "videoAd");
    }
    Save_UserData();
    // Null until initGameManager creates it; the save above does not need it.
    if (UIManagerLayer) {
        UIManagerLayer->setShow_Effect_GiftAd(true, kVideoReward);
        UIManagerLayer->Refrech_Coins_UI();
    }
}
