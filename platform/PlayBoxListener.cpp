#include "platform/PlayBoxListener.h"

#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "ui/UIManager.h"
#include "ui/UIPopup_Google.h"

void PlayBoxListener::init() {
    GameServicesPlugin::setListener(this);
    GameServicesPlugin::init();
    if (eng::App::instance().settings().getBool("IsGoogleLogin")) GameServicesPlugin::signin();
}

void PlayBoxListener::onConnectionStatusChanged(int status) {
    eng::log("game services: connection status " + std::to_string(status));
    if (status != kConnected) return;
    GameServicesPlugin::loadAllGameData();
    UIManager* ui = UIManager::_sm_SharedUIManager;
    eng::Settings& settings = eng::App::instance().settings();
    if (!settings.getBool("IsGoogleLoginGetCoin")) {
        // The bonus and the flag that it was given are stored together, so quitting right after
        // signing in loses neither. Only locally: the cloud load asked for above may still be
        // on its way, and the merge that follows it writes the cloud copy.
        UserSaveData::getInstance()->Coins += kSignInBonus;
        settings.setBool("IsGoogleLoginGetCoin", true);
        if (GameManager::_sm_SharedGameManager)
            GameManager::_sm_SharedGameManager->Save_UserData_Local();
        settings.flush();
        if (ui) ui->setShow_Effect_GiftAd(true, kSignInBonus);
        if (GameServicesPlugin::isSignedIn()) GameServicesPlugin::unlockAchievement("Sign in");
    }
    if (ui) {
        ui->setShow_Popup_GoogleSignIn(false);
        if (UIPopup_Google* popup = ui->getUIPopup_Google()) popup->Change_Btn_Google(true);
    }
}

void PlayBoxListener::onLoadGameData(const SavedGame* game, const std::string& error) {
    if (!game) {
        eng::log("game services: no saved game loaded: " + error);
        return;
    }
    std::string record = game->bytes;
    if (game->name == kCloudSlot && GameManager::_sm_SharedGameManager)
        GameManager::_sm_SharedGameManager->Read_UserData_Resetting(record);
}

void PlayBoxListener::onSaveGameData(bool success, const std::string& error) {
    eng::log(std::string("game services: saved game written: ") + (success ? "yes" : "no") +
             (error.empty() ? "" : " (" + error + ")"));
}
