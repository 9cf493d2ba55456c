/*
 * Asks SDL what it runs on and opens a renderer to match: openRenderer goes from accelerated to
 * software, and frameSyncFor looks at the renderer obtained to fetch its OpenGL flush and finish
 * calls.
 */
#include "engine/backend/sdl/Drivers.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/Services.h"

namespace eng::sdl {

bool videoIsOffscreen() {
    const char* d = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is initialised, which counts as showing nothing.
    return !d || std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0;
}

SDL_Renderer* openRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    log(std::string("window: no accelerated renderer (") + SDL_GetError() +
        "), drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

FrameSync frameSyncFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A prefix compare, so "opengles2" passes as well as "opengl"; "software" does not.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    // SDL's OpenGL renderers keep their context current on this thread between their calls.
    using GlCall = void (*)();
    FrameSync sync;
    sync.submit = reinterpret_cast<GlCall>(SDL_GL_GetProcAddress("glFlush"));
    sync.finish = reinterpret_cast<GlCall>(SDL_GL_GetProcAddress("glFinish"));
    // Both or neither: callers never get one pointer without the other.
    if (!sync.submit || !sync.finish) return {};
    return sync;
}

}  // namespace eng::sdl
