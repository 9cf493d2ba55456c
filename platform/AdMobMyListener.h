#pragma once
// The game's listener on the ad plug-in: a reward report credits a video reward, and a closed
// rewarded video makes the plug-in load the next one. No state of its own.
#include "platform/AdPlugins.h"

class AdMobMyListener : public AdMobListener {
  public:
    // The placement of the rewarded video.
    static constexpr const char* kRewardPlacement = "reward";

    void adViewDidReceiveAd(const std::string& name) override;
    void adViewDidFailToReceiveAdWithError(const std::string& name,
                                           const std::string& message) override;
    void adViewWillPresentScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;
    void reward(const std::string& name, const std::string& currency, double amount) override;
};
