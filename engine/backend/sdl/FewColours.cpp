/*
 * Turns a 32-bit picture into an 8-bit palette one in a single pass over its pixels, giving up at
 * the 257th different value. ColourIndex numbers raw pixel values in order of first appearance;
 * the numbers become the output's bytes straight away, and the palette is filled from the same
 * order once the whole picture has fitted. fewColoursAsPalette leaves its input to the caller,
 * while withFewColoursAsPalette frees it when a palette copy takes its place.
 */
#include "engine/backend/sdl/FewColours.h"

#include <array>
#include <cstdint>

#include "engine/backend/sdl/KeptPictures.h"

namespace eng::sdl {

namespace {

// Pixel values to palette indices, open addressing: twice the entries a palette can have.
class ColourIndex {
  public:
    // The value's index, given the next one when new; -1 once the palette is full.
    int indexOf(uint32_t value) {
        // The product wraps at 32 bits and the shift keeps its top 9: value 1 gives 2654435761 >>
        // 23 = 316.
        size_t slot = (value * 2654435761u) >> 23;  // 9 bits: 512 slots
        // Ends because at most 256 of the 512 slots are filled, so probing meets a free one; slot
        // 511 wraps to 0.
        while (used_[slot]) {
            if (values_[slot] == value) return indices_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        // Tested only after the search, so a full palette still finds the values it holds.
        if (count_ == 256) return -1;
        used_[slot] = true;
        values_[slot] = value;
        indices_[slot] = static_cast<uint8_t>(count_);
        order_[static_cast<size_t>(count_)] = value;
        return count_++;
    }
    int count() const { return count_; }
    uint32_t value(int index) const { return order_[static_cast<size_t>(index)]; }

  private:
    static constexpr size_t kSlots = 512;
    std::array<bool, kSlots> used_{};
    std::array<uint32_t, kSlots> values_{};
    std::array<uint8_t, kSlots> indices_{};
    std::array<uint32_t, 256> order_{};
    int count_ = 0;
};

}  // namespace

SDL_Surface* fewColoursAsPalette(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || s->format->palette || s->w <= 0 || s->h <= 0)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 8, SDL_PIXELFORMAT_INDEX8);
    if (!out) return nullptr;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    ColourIndex index;
    bool few = true;
    for (int y = 0; few && y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(y) * s->pitch);
        uint8_t* dst = static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch;
        for (int x = 0; x < s->w; ++x) {
            const int i = index.indexOf(row[x]);
            if (i < 0) {
                few = false;
                break;
            }
            dst[x] = static_cast<uint8_t>(i);
        }
    }
    if (few) {
        std::array<SDL_Color, 256> colours{};
        for (int i = 0; i < index.count(); ++i) {
            SDL_Color& c = colours[static_cast<size_t>(i)];
            SDL_GetRGBA(index.value(i), s->format, &c.r, &c.g, &c.b, &c.a);
        }
        SDL_SetPaletteColors(out->format->palette, colours.data(), 0, index.count());
        out->format->palette->ncolors = index.count();  // as a palette file's picture has
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (few) return out;
    SDL_FreeSurface(out);
    return nullptr;
}

SDL_Surface* withFewColoursAsPalette(SDL_Surface* decoded) {
    // Null and smaller pictures come back as they are; the caller owns whatever is returned.
    if (!decoded || !KeptPictures::big(decoded)) return decoded;
    SDL_Surface* palette = fewColoursAsPalette(decoded);
    if (!palette) return decoded;
    SDL_FreeSurface(decoded);
    return palette;
}

}  // namespace eng::sdl
