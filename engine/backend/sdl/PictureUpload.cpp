/*
 * Copies part of a decoded surface into a new static texture, band by band from the top. start()
 * makes the texture in the renderer's layout, advance() moves nextRow_ down as bands go up, and
 * takeTexture() hands the result over. The decoded surface is only borrowed, while the texture is
 * destroyed with the upload unless taken.
 */
#include "engine/backend/sdl/PictureUpload.h"

#include <algorithm>
#include <cstdint>

#include "engine/backend/sdl/TextureLayout.h"

namespace eng::sdl {

SDL_Surface* partOf(SDL_Surface* s, const SDL_Rect& part) {
    const int bytesPerPixel = s->format->BytesPerPixel;
    // The view starts at the part's first pixel but keeps the whole picture's pitch, so stepping a
    // row skips what lies beside the part. It owns no pixels and must go before `s` does.
    auto* first = static_cast<uint8_t*>(s->pixels) + size_t(part.y) * s->pitch +
                  size_t(part.x) * bytesPerPixel;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        first, part.w, part.h, s->format->BitsPerPixel, s->pitch, s->format->format);
    if (!view) return nullptr;
    if (s->format->palette) SDL_SetSurfacePalette(view, s->format->palette);
    Uint32 key = 0;
    if (SDL_GetColorKey(s, &key) == 0) SDL_SetColorKey(view, SDL_TRUE, key);
    return view;
}

std::unique_ptr<PictureUpload> PictureUpload::start(SDL_Renderer* renderer, SDL_Surface* decoded,
                                                    const SDL_Rect& part) {
    // Pixels smaller than a byte cannot be cut at any column; such files are not shipped.
    if (!decoded || decoded->format->BitsPerPixel < 8 || part.w <= 0 || part.h <= 0) return nullptr;
    const uint32_t layout = textureLayoutFor(renderer);
    SDL_Texture* t = SDL_CreateTexture(renderer, layout, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<PictureUpload>(new PictureUpload(t, layout, decoded, part));
}

PictureUpload::~PictureUpload() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* PictureUpload::takeTexture() {
    SDL_Texture* t = texture_;
    // With the pointer cleared the destructor leaves the texture to the caller, and a later
    // advance() returns false.
    texture_ = nullptr;
    return t;
}

bool PictureUpload::advance(int rows) {
    if (!texture_) return false;
    if (SDL_MUSTLOCK(decoded_)) SDL_LockSurface(decoded_);
    bool ok = true;
    while (ok && rows > 0 && !done()) {
        // finish() on 600 rows goes up as bands of 256, 256 and 88.
        const int n = std::min({rows, rowsLeft(), kBandRows});
        const SDL_Rect dst{0, nextRow_, part_.w, n};
        SDL_Surface* view = partOf(decoded_, {part_.x, part_.y + nextRow_, part_.w, n});
        const bool asIs = view && view->format->format == layout_;
        SDL_Surface* converted =
            view && !asIs ? SDL_ConvertSurfaceFormat(view, layout_, 0) : nullptr;
        const SDL_Surface* band = asIs ? view : converted;
        // A failed view or conversion leaves `band` null, which ends the loop just as a failed
        // update does.
        ok = band && SDL_UpdateTexture(texture_, &dst, band->pixels, band->pitch) == 0;
        if (converted) SDL_FreeSurface(converted);
        if (view) SDL_FreeSurface(view);
        nextRow_ += n;
        rows -= n;
    }
    if (SDL_MUSTLOCK(decoded_)) SDL_UnlockSurface(decoded_);
    return ok;
}

}  // namespace eng::sdl
