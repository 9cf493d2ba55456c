/*
 * Writes every report from the ad plug-in to the log and acts on two of them: a rewarded video
 * about to close asks AdMobPlugin for the next one, and a reward goes to the shared game manager.
 */
#include "platform/AdMobMyListener.h"

#include "core/GameManager.h"
#include "engine/Services.h"

void AdMobMyListener::adViewDidReceiveAd(const std::string& name) {
    eng::log("admob: received " + name);
}
void AdMobMyListener::adViewDidFailToReceiveAdWithError(const std::string& name,
                                                        const std::string& message) {
    eng::log("admob: failed to receive " + name + ": " + message);
}
void AdMobMyListener::adViewWillPresentScreen(const std::string& name) {
    eng::log("admob: will present " + name);
}
void AdMobMyListener::adViewWillDismissScreen(const std::string& name) {
    eng::log("admob: will dismiss " + name);
    // Compares the text, not the pointers; other placements closing load nothing. The request goes
    // out at "will dismiss", without waiting for adViewDidDismissScreen.
    if (name == kRewardPlacement) AdMobPlugin::cache(kRewardPlacement);
}
void AdMobMyListener::adViewDidDismissScreen(const std::string& name) {
    eng::log("admob: dismissed " + name);
}
void AdMobMyListener::adViewWillLeaveApplication(const std::string& name) {
    eng::log("admob: leaves the application for " + name);
}

// Whatever placement, currency and amount: a video always earns the same 5 coins.
void AdMobMyListener::reward(const std::string& name, const std::string& currency, double) {
    eng::log("admob: reward from " + name + " in " + currency);
    // While no game manager exists, the report is logged and no coins are credited.
    if (GameManager::_sm_SharedGameManager) GameManager::_sm_SharedGameManager->Give_VideoReward();
}
