#pragma once
// The ad plug-in (rewarded videos by placement name), the video-ad plug-in and the social
// plug-in: process-wide facades with static operations on the game thread. Their listeners are
// called back on the game thread too. What stands behind them (the desktop stand-in, a test
// fake, a phone's service) is an AdPluginBackend, which sees every call.
#include <string>
#include <vector>

class AdMobListener {
  public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& name) = 0;
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name,
                                                   const std::string& message) = 0;
    virtual void adViewWillPresentScreen(const std::string& name) = 0;
    virtual void adViewWillDismissScreen(const std::string& name) = 0;
    virtual void adViewDidDismissScreen(const std::string& name) = 0;
    virtual void adViewWillLeaveApplication(const std::string& name) = 0;
    virtual void reward(const std::string& name, const std::string& currency, double amount) = 0;
};

class UnityAdsListener {
  public:
    virtual ~UnityAdsListener() = default;
    virtual void unityAdsReady(const std::string& placement) = 0;
    virtual void unityAdsDidStart(const std::string& placement) = 0;
    virtual void unityAdsDidClick(const std::string& placement) = 0;
    virtual void unityAdsDidError(int error, const std::string& message) = 0;
    virtual void unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                               int newState) = 0;
    virtual void unityAdsDidFinish(const std::string& placement, int finishState) = 0;
};

// Finish states the video-ad plug-in reports; every one of them earns the reward.
enum UnityAdsFinishState { UNITY_ADS_ERROR = 0, UNITY_ADS_SKIPPED = 1, UNITY_ADS_COMPLETED = 2 };

class AdPluginBackend {
  public:
    virtual ~AdPluginBackend() = default;
    // plugin: "admob", "unityads" or "facebook"; call: the operation's name.
    virtual void onCall(const std::string& plugin, const std::string& call,
                        const std::vector<std::string>& args) = 0;
};

// The backend behind all three facades; none means the calls are only logged.
void setAdPluginBackend(AdPluginBackend* backend);  // not owned
AdPluginBackend* adPluginBackend();

class AdMobPlugin {
  public:
    static void setListener(AdMobListener* listener);  // not owned
    static AdMobListener* listener();
    static void init();
    static void cache(const std::string& name);
};

class UnityAdsPlugin {
  public:
    static void setListener(UnityAdsListener* listener);  // not owned
    static UnityAdsListener* listener();
    static void init();
};

class SocialPlugin {
  public:
    static void init();
};
