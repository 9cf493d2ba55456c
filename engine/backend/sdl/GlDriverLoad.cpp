#include "engine/backend/sdl/GlDriverLoad.h"

#include <SDL.h>

#include <cstring>

#include "engine/backend/sdl/ThreadPlacement.h"

namespace eng::sdl {

namespace {

// SDL's own choice (OpenGL first) or OpenGL by name. An OpenGL ES renderer asks for its library
// with settings of its own, so it loads the library itself.
bool openGlRendererLikely() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !asked || !*asked || std::strcmp(asked, "opengl") == 0;
}

}  // namespace

void GlDriverLoad::start() {
    if (loader_.joinable() || loaded_ || !openGlRendererLikely()) return;
#ifdef __EMSCRIPTEN__
        // A page has no threads to spare, and its WebGL is the browser's own.
#else
    ended_ = false;
    // Started this early, the helper would share the scene builder's core (ThreadPlacement.h).
    const int starter = currentCore();
    loader_ = std::thread([this, starter] {
        leaveCore(starter);
        loaded_ = SDL_GL_LoadLibrary(nullptr) == 0;
        ended_ = true;
    });
#endif
}

void GlDriverLoad::finish() {
    if (loader_.joinable()) loader_.join();
}

void GlDriverLoad::release() {
    finish();
    if (loaded_) SDL_GL_UnloadLibrary();
    loaded_ = false;
}

}  // namespace eng::sdl
