// The game-services facade. Without a backend the player is simply never signed in and every
// call is a logged no-op.
#include "platform/GameServices.h"

#include "engine/Services.h"

namespace {
// Neither object is owned: whoever registers one must keep it alive until it is replaced or set to
// null.
GameServicesBackend* g_backend = nullptr;
GameServicesListener* g_listener = nullptr;

// Returns null after logging the operation's name, so each caller can fetch the backend and skip
// the call in one `if`.
GameServicesBackend* backendFor(const char* call) {
    if (!g_backend) eng::log(std::string("game services: no plug-in for ") + call);
    return g_backend;
}
}  // namespace

void GameServicesPlugin::setBackend(GameServicesBackend* backend) {
    g_backend = backend;
}
GameServicesBackend* GameServicesPlugin::backend() {
    return g_backend;
}
void GameServicesPlugin::setListener(GameServicesListener* listener) {
    g_listener = listener;
}
GameServicesListener* GameServicesPlugin::listener() {
    return g_listener;
}

void GameServicesPlugin::init() {
    if (auto* b = backendFor("init")) b->init();
}
void GameServicesPlugin::signin() {
    if (auto* b = backendFor("signin")) b->signin();
}
void GameServicesPlugin::signout() {
    if (auto* b = backendFor("signout")) b->signout();
}
bool GameServicesPlugin::isSignedIn() {
    // Asks g_backend directly instead of through backendFor, so a query without a backend answers
    // false and logs nothing.
    return g_backend && g_backend->isSignedIn();
}
void GameServicesPlugin::unlockAchievement(const std::string& name) {
    if (auto* b = backendFor("unlockAchievement")) b->unlockAchievement(name);
}
void GameServicesPlugin::showAchievements() {
    if (auto* b = backendFor("showAchievements")) b->showAchievements();
}
void GameServicesPlugin::loadAllGameData() {
    if (auto* b = backendFor("loadAllGameData")) b->loadAllGameData();
}
void GameServicesPlugin::saveGameDataBinary(const std::string& name, const char* bytes,
                                            size_t length) {
    // Built from pointer and length, so zero bytes inside the record survive. A null pointer
    // becomes an empty record whatever `length` says, since the length is then taken as 0.
    if (auto* b = backendFor("saveGameDataBinary"))
        b->saveGameDataBinary(name, std::string(bytes ? bytes : "", bytes ? length : 0));
}
void GameServicesPlugin::poll() {
    // Needs both pointers: without a listener the backend is not polled at all. It is silent when
    // either is missing, as a log line here would repeat every frame.
    if (g_backend && g_listener) g_backend->poll(g_listener);
}
