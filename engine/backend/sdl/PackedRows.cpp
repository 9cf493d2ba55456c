/*
 * Packs the rows of a surface one after another into a single byte vector and rebuilds an equal
 * surface from it. packRows() also records size, format, palette and colour key, which
 * unpackRows() puts back before it fills the pixels. No row offsets are stored, so rows have to be
 * read in order from the first.
 */
#include "engine/backend/sdl/PackedRows.h"

#include <algorithm>
#include <cstring>

namespace eng::sdl {

namespace {

// A control byte below kRunBase starts that many bytes plus one as they are; from kRunBase on, a
// run of (control - kRunBase + 2) copies of the next byte.
constexpr int kRunBase = 128;
// The highest control byte, 255, stands for 255 - 128 + 2 = 129 copies; the highest plain one,
// 127, for a stretch of 128 bytes.
constexpr int kLongestRun = 255 - kRunBase + 2;
constexpr int kLongestStretch = kRunBase;

// The row 7 7 7 1 2 2 becomes 129 7, 0 1, 128 2: a run of three, a stretch of one, a run of two.
// Runs end with the row, which lets unpackRow() demand an exact fit.
void packRow(const uint8_t* row, int w, std::vector<uint8_t>& out) {
    int x = 0;
    while (x < w) {
        int run = 1;
        while (x + run < w && run < kLongestRun && row[x + run] == row[x]) ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(kRunBase + run - 2));
            out.push_back(row[x]);
            x += run;
            continue;
        }
        // A stretch ends where a run of two begins.
        int end = x + 1;
        while (end < w && end - x < kLongestStretch && !(end + 1 < w && row[end] == row[end + 1]))
            ++end;
        out.push_back(static_cast<uint8_t>(end - x - 1));
        out.insert(out.end(), row + x, row + end);
        x = end;
    }
}

// False when the bytes do not make exactly one row.
bool unpackRow(const uint8_t*& in, const uint8_t* end, uint8_t* row, int w) {
    int x = 0;
    while (x < w) {
        if (in >= end) return false;
        const int control = *in++;
        if (control >= kRunBase) {
            const int n = control - kRunBase + 2;
            if (in >= end || x + n > w) return false;
            std::memset(row + x, *in++, static_cast<size_t>(n));
            x += n;
        } else {
            const int n = control + 1;
            // Both the bytes left to read and the room left in the row are checked before the
            // copy, so damaged data ends in false and not in a write past the row.
            if (end - in < n || x + n > w) return false;
            std::memcpy(row + x, in, static_cast<size_t>(n));
            in += n;
            x += n;
        }
    }
    return true;
}

}  // namespace

PackedRows packRows(SDL_Surface* s) {
    PackedRows p;
    // The empty result has width 0, for which unpackRows() returns null.
    if (!s || s->format->BytesPerPixel != 1) return p;
    p.width = s->w;
    p.height = s->h;
    p.format = s->format->format;
    if (const SDL_Palette* pal = s->format->palette)
        p.palette.assign(pal->colors, pal->colors + pal->ncolors);
    p.keyed = SDL_GetColorKey(s, &p.key) == 0;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        packRow(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch, s->w, p.bytes);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    p.bytes.shrink_to_fit();
    return p;
}

SDL_Surface* unpackRows(const PackedRows& p) {
    if (p.width <= 0 || p.height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 8, p.format);
    if (!s) return nullptr;
    if (SDL_Palette* pal = s->format->palette; pal && !p.palette.empty()) {
        const int n = std::min(static_cast<int>(p.palette.size()), pal->ncolors);
        SDL_SetPaletteColors(pal, p.palette.data(), 0, n);
        pal->ncolors = n;  // as the picture was read
    }
    if (p.keyed) SDL_SetColorKey(s, SDL_TRUE, p.key);
    // unpackRow() moves `in` forward by reference, so each row starts where the last one ended.
    const uint8_t* in = p.bytes.data();
    const uint8_t* end = in + p.bytes.size();
    for (int y = 0; y < p.height; ++y) {
        if (!unpackRow(in, end, static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, p.width)) {
            SDL_FreeSurface(s);
            return nullptr;
        }
    }
    return s;
}

}  // namespace eng::sdl
