/*
 * Writes the video-ad plug-in's callbacks to the log. Only the finish callback goes further and
 * asks the shared game manager for the reward.
 */
#include "platform/UAListener.h"

#include "core/GameManager.h"
#include "engine/Services.h"

void UAListener::unityAdsReady(const std::string& placement) {
    eng::log("unityads: ready " + placement);
}
void UAListener::unityAdsDidStart(const std::string& placement) {
    eng::log("unityads: started " + placement);
}
void UAListener::unityAdsDidClick(const std::string& placement) {
    eng::log("unityads: clicked " + placement);
}
void UAListener::unityAdsDidError(int error, const std::string& message) {
    eng::log("unityads: error " + std::to_string(error) + ": " + message);
}
void UAListener::unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                               int newState) {
    eng::log("unityads: " + placement + " state " + std::to_string(oldState) + " -> " +
             std::to_string(newState));
}
void UAListener::unityAdsDidFinish(const std::string& placement, int finishState) {
    eng::log("unityads: finished " + placement + " state " + std::to_string(finishState));
    // finishState is logged above but not tested, so its value has no say in the reward. While the
    // manager pointer is null, the finish is logged and no reward is given.
    if (GameManager::_sm_SharedGameManager) GameManager::_sm_SharedGameManager->Give_VideoReward();
}
