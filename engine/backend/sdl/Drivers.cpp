#include "engine/backend/sdl/Drivers.h"

#include <SDL.h>

#include "engine/Services.h"

#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include <string>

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

bool videoIsOffscreen() {
    const char* d = SDL_GetCurrentVideoDriver();
    return !d || std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0;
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

SDL_Renderer* openRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    log(std::string("window: no accelerated renderer (") + SDL_GetError() +
        "), drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace eng::sdl
