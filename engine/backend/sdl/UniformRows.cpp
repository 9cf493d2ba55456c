#include "engine/backend/sdl/UniformRows.h"

#include <cstdint>
#include <cstring>

#include "engine/backend/sdl/PictureUpload.h"

namespace eng::sdl {

bool rowsAreUniform(SDL_Surface* s) {
    if (!s || s->format->BitsPerPixel < 8 || s->w <= kUniformRowColumns || s->h <= 0) return false;
    const int bytesPerPixel = s->format->BytesPerPixel;
    const size_t rest = size_t(s->w - 1) * bytesPerPixel;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool uniform = true;
    for (int y = 0; uniform && y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        // Each pixel equal to the one before it, all in one comparison.
        uniform = std::memcmp(row, row + bytesPerPixel, rest) == 0;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return uniform;
}

SDL_Surface* uniformColumns(SDL_Surface* s) {
    // Converted as the whole picture would be on its way up, colour key and all.
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    SDL_Surface* view = partOf(s, SDL_Rect{0, 0, kUniformRowColumns, s->h});
    SDL_Surface* columns =
        view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (view) SDL_FreeSurface(view);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return columns;
}

}  // namespace eng::sdl
