/*
 * Plays the game service's part towards the listener, when a test says so, and counts recorded
 * calls; without a listener nothing is delivered.
 */
#include "tests/support/FakeGameServices.h"

void FakeGameServices::connect() {
    // Set before the listener is told, so that it already finds the player signed in.
    signedIn = true;
    if (GameServicesListener* l = GameServicesPlugin::listener())
        l->onConnectionStatusChanged(1000);
}

void FakeGameServices::deliverSavedGame(const std::string& name, const std::string& bytes) {
    // Lives only until this function returns, and the listener gets a pointer to it.
    SavedGame game{name, bytes};
    if (GameServicesListener* l = GameServicesPlugin::listener()) l->onLoadGameData(&game, "");
}

int FakeGameServices::count(const std::string& call) const {
    int n = 0;
    for (const Call& c : calls)
        if (c.call == call) ++n;
    return n;
}
