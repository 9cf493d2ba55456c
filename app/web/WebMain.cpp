// The browser's program: the page's animation frames drive the game, the data folder is the
// browser's IndexedDB (loaded before main() runs, saved after every flush of the settings), and
// the page reads the game's state and sends the back key through the functions exported here.
#include <emscripten.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Dump.h"
#include "app/Session.h"
#include "app/web/PageServices.h"
#include "core/AppDelegate.h"
#include "engine/App.h"

namespace {

std::unique_ptr<Session> session;
double lastFrameAt = 0;  // milliseconds of the page clock
double stepsOwed = 0;    // game steps of 1/60 s the page's clock is ahead of the game
bool firstFrameDone = false;
size_t standInCalls = 0;  // calls of the game services seen so far

// The game knows only steps of 1/60 s; screens that refresh faster or slower get as many steps
// as the time that passed, never a burst after a stall (a hidden tab).
int stepsFor(double elapsedMs) {
    stepsOwed += elapsedMs / (1000.0 * AppDelegate::kAnimationInterval);
    int steps = static_cast<int>(std::floor(stepsOwed + 0.5));
    if (steps > 4) steps = 4;
    if (steps < 0) steps = 0;
    stepsOwed -= steps;
    if (stepsOwed > 1 || stepsOwed < -1) stepsOwed = 0;
    return steps;
}

bool bootSession() {
    Options options;
    options.dataDir = web::kDataDir;
    options.assetsDir = web::kAssetsDir;
    options.screen = web::pageScreen();
    session = std::make_unique<Session>(options, web::kDataDir);
    session->host().setLauncher(web::openLink);
    session->host().setLineWriter(web::consoleLine);
    std::string error;
    if (!session->boot(error)) {
        eng::log("wattsome: " + error);
        session.reset();
        return false;
    }
    if (!session->settingsNote().empty()) eng::log("wattsome: " + session->settingsNote());
    eng::App::instance().settings().setFlushListener(web::saveDataFolder);
    return true;
}

void frame() {
    if (!session && !bootSession()) {
        emscripten_cancel_main_loop();
        return;
    }
    const double now = emscripten_get_now();
    const int steps = lastFrameAt > 0 ? stepsFor(now - lastFrameAt) : 1;
    lastFrameAt = now;
    session->advance(steps);
    // The game services keep the cloud saved game and the achievements in files of the data
    // folder: after a call to them the folder is copied as after a flush of the settings.
    if (session->games().calls().size() != standInCalls) {
        standInCalls = session->games().calls().size();
        web::saveDataFolder();
    }
    if (!firstFrameDone) {
        firstFrameDone = true;
        web::firstFrameShown();
    }
    // A page cannot close itself: the quit question's Quit starts the game afresh at its title,
    // as a phone does when the game is opened again.
    if (session->quitRequested()) {
        session->shutdown();
        session.reset();
        standInCalls = 0;
        web::saveDataFolder();
    }
}

}  // namespace

extern "C" {

// The same JSON as the script command `dump`.
EMSCRIPTEN_KEEPALIVE const char* wattsome_dump() {
    static std::string text;
    text = session ? dumpState(session->dumpSources()) : std::string("{}");
    return text.c_str();
}

// The browser's back (the page turns its history step into this).
EMSCRIPTEN_KEEPALIVE void wattsome_back_key() {
    if (!session) return;
    eng::App::instance().injectKey(eng::KeyCode::Back, true);
    eng::App::instance().injectKey(eng::KeyCode::Back, false);
}

// The page is going away or out of sight: keep what is stored.
EMSCRIPTEN_KEEPALIVE void wattsome_page_hidden() {
    if (session) eng::App::instance().settings().flush();
}
}

int main() {
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
