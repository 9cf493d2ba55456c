#pragma once
// The game's listener on the game-services plug-in: on connection it loads the cloud saved game,
// grants the one-time sign-in bonus and updates the pop-ups; a loaded "UserData1" is merged into
// the progress. No state of its own.
#include "platform/GameServices.h"

class PlayBoxListener : public GameServicesListener {
  public:
    static constexpr int kConnected = 1000;
    static constexpr const char* kCloudSlot = "UserData1";

    // Registers, initialises the plug-in and signs in when the player wants to be signed in.
    void init();
    void onConnectionStatusChanged(int status) override;
    void onLoadGameData(const SavedGame* game, const std::string& error) override;
    void onSaveGameData(bool success, const std::string& error) override;
};
