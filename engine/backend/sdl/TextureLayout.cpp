/*
 * Picks the texture pixel format from a renderer's driver name, or from the caller's expectation
 * before one exists; a null renderer or failed query counts as not OpenGL.
 */
#include "engine/backend/sdl/TextureLayout.h"

#include <cstring>

namespace eng::sdl {

uint32_t textureLayoutFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    const bool openGl = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                        std::strcmp(info.name, "opengl") == 0;
    return expectedTextureLayout(openGl);
}

uint32_t expectedTextureLayout(bool openGl) {
    return openGl ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace eng::sdl
