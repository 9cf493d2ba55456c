#include "engine/backend/sdl/TextureCopy.h"

#include <cstring>

namespace eng::sdl {

namespace {
constexpr unsigned kTexture2d = 0x0DE1;         // GL_TEXTURE_2D
constexpr unsigned kTextureBinding2d = 0x8069;  // GL_TEXTURE_BINDING_2D
constexpr unsigned kNoError = 0;                // GL_NO_ERROR
}  // namespace

TextureCopy::TextureCopy(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strcmp(info.name, "opengl") != 0)
        return;
    // The renderer's context is current on this thread once it has drawn or made a texture.
    if (!SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_copy_image")) return;
    getInteger_ = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
    getError_ = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    if (getInteger_ && getError_)
        copyImage_ = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubData"));
}

// SDL binds the texture (after carrying out what it had queued) and notes that it did, so its
// own next draw binds what it needs again.
unsigned TextureCopy::nameOf(SDL_Texture* t) const {
    if (SDL_GL_BindTexture(t, nullptr, nullptr) != 0) return 0;
    int name = 0;
    getInteger_(kTextureBinding2d, &name);
    SDL_GL_UnbindTexture(t);
    return static_cast<unsigned>(name);
}

bool TextureCopy::copy(SDL_Texture* from, SDL_Texture* to, int width, int rows) const {
    if (!available() || !from || !to || width <= 0 || rows <= 0) return false;
    const unsigned source = nameOf(from), target = nameOf(to);
    if (!source || !target) return false;
    while (getError_() != kNoError) {
    }
    copyImage_(source, kTexture2d, 0, 0, 0, 0, target, kTexture2d, 0, 0, 0, 0, width, rows, 1);
    return getError_() == kNoError;
}

}  // namespace eng::sdl
