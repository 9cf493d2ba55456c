// The last frame read back, from the frame texture or the back buffer that is not presented yet:
// whole as PNG, or one pixel.
#include <SDL.h>

#include <vector>

#include "engine/Services.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace eng {

namespace {

// Reads a rectangle of the render target as r, g, b, a bytes.
bool readTarget(SDL_Renderer* r, SDL_Texture* target, SDL_Rect rect, std::vector<uint8_t>& out) {
    out.assign(size_t(rect.w) * rect.h * 4, 0);
    if (target) SDL_SetRenderTarget(r, target);
    const int rc = SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, out.data(), rect.w * 4);
    if (target) SDL_SetRenderTarget(r, nullptr);
    if (rc != 0) {
        log(std::string("window: the frame could not be read: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque; blending leaves traces in its alpha that a picture must not keep.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return true;
}

}  // namespace

// A lost frame texture (the renderer reset its targets) has nothing left to read.
bool SdlBackend::frameReadable() const {
    return renderer_ && haveFrame_ && (frame_ || !useFrameTexture_);
}

bool SdlBackend::screenshot(const std::string& path) {
    if (!frameReadable()) {
        log("screenshot: no frame has been drawn yet");
        return false;
    }
    std::vector<uint8_t> pixels;
    if (!readTarget(renderer_, frame_, SDL_Rect{0, 0, frameW_, frameH_}, pixels)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frameW_, frameH_, 32,
                                                        frameW_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    std::string error;
    const bool ok = sdl::writePng(s, path, error);
    SDL_FreeSurface(s);
    if (!ok) log("screenshot: could not write " + path + " (" + error + ")");
    return ok;
}

Color4B SdlBackend::readPixel(int x, int y) {
    if (!frameReadable() || x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return {0, 0, 0, 255};
    std::vector<uint8_t> p;
    if (!readTarget(renderer_, frame_, SDL_Rect{x, y, 1, 1}, p)) return {0, 0, 0, 255};
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace eng
