/*
 * Decides from the colour key, the palette or the format where these settle it, and reads pixels
 * only for four-byte layouts with alpha.
 */
#include "engine/backend/sdl/PictureOpacity.h"

#include <cstdint>

namespace eng::sdl {

bool fullyOpaque(SDL_Surface* s) {
    if (!s || SDL_HasColorKey(s)) return false;
    if (const SDL_Palette* palette = s->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return false;
        return true;
    }
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    // Other sizes with alpha are not scanned; false is the answer that claims nothing.
    if (s->format->BytesPerPixel != 4) return false;
    const uint32_t alpha = s->format->Amask;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    // The first pixel short of full alpha ends the scan of further rows.
    for (int y = 0; opaque && y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) opaque = opaque && (row[x] & alpha) == alpha;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace eng::sdl
