// Which drivers a desktop run asks SDL for: it looks at the environment for a display and a
// sound server. The browser build has one of each and its own version of this file.
#include <SDL.h>

#include <sys/stat.h>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/Drivers.h"

namespace eng::sdl {

namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool pathExists(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

}  // namespace

void chooseVideoDriver() {
    if (envSet("SDL_VIDEODRIVER")) return;
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY")) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

bool fallBackToOffscreen() {
    if (envSet("SDL_VIDEODRIVER")) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return true;
}

bool soundDeviceLikely() {
    if (envSet("PULSE_SERVER") || envSet("PIPEWIRE_REMOTE") || envSet("JACK_DEFAULT_SERVER"))
        return true;
    if (pathExists("/dev/snd") || pathExists("/dev/dsp")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        std::string dir = run;
        if (pathExists(dir + "/pulse/native") || pathExists(dir + "/pipewire-0")) return true;
    }
    return false;
}

}  // namespace eng::sdl
