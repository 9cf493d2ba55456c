#pragma once
// A picture of one byte a pixel packed row by row into runs of equal bytes and stretches of
// others: a palette background's gradient packs to a third of its size or less, and unpacks
// with little more than a memset a run, far faster than its file decodes.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::sdl {

struct PackedRows {
    int width = 0, height = 0;
    Uint32 format = 0;
    std::vector<SDL_Color> palette;
    bool keyed = false;
    Uint32 key = 0;
    std::vector<uint8_t> bytes;
};

// `s` must be of one byte a pixel; the surface is left as it was.
PackedRows packRows(SDL_Surface* s);
// A new surface with the packed pixels, palette and colour key (null when SDL cannot make one or
// the bytes are damaged).
SDL_Surface* unpackRows(const PackedRows& packed);

}  // namespace eng::sdl
