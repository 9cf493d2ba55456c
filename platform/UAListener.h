#pragma once
// The game's listener on the video-ad plug-in: every finished video earns a reward, skipped and
// failed ones included. No state of its own.
#include "platform/AdPlugins.h"

class UAListener : public UnityAdsListener {
  public:
    void unityAdsReady(const std::string& placement) override;
    void unityAdsDidStart(const std::string& placement) override;
    void unityAdsDidClick(const std::string& placement) override;
    void unityAdsDidError(int error, const std::string& message) override;
    void unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                       int newState) override;
    void unityAdsDidFinish(const std::string& placement, int finishState) override;
};
