/*
 * Holds packed copies of big surfaces of one byte a pixel in a list that runs from longest kept to
 * newest, with a running total of their bytes. keep() takes over the surface, packs and frees it,
 * then drops entries from the front until the total fits the limit. copy() unpacks a fresh surface
 * and leaves the order as it is; a name moves to the back when keep() gets it again.
 */
#include "engine/backend/sdl/KeptPictures.h"

namespace eng::sdl {

namespace {

// Smaller pictures decode in well under a millisecond.
constexpr long kBigPixels = 512 * 512;

}  // namespace

bool KeptPictures::big(const SDL_Surface* s) {
    return s && static_cast<long>(s->w) * s->h > kBigPixels;
}

bool KeptPictures::worthKeeping(const SDL_Surface* s) {
    return big(s) && s->format->BytesPerPixel == 1;
}

void KeptPictures::keep(const std::string& name, SDL_Surface* s) {
    if (!worthKeeping(s)) {
        SDL_FreeSurface(s);
        return;
    }
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        if (it->first != name) continue;
        // Kept already: from now on the last to go.
        order_.splice(order_.end(), order_, it);
        SDL_FreeSurface(s);
        return;
    }
    PackedRows packed = packRows(s);
    SDL_FreeSurface(s);
    // An entry over the limit by itself would push out the others and then go too.
    if (packed.bytes.size() > kMaxBytes) return;
    bytes_ += packed.bytes.size();
    order_.emplace_back(name, std::move(packed));
    while (bytes_ > kMaxBytes) {
        bytes_ -= order_.front().second.bytes.size();
        order_.pop_front();
    }
}

SDL_Surface* KeptPictures::copy(std::string_view name) {
    for (const auto& [kept, packed] : order_)
        if (kept == name) return unpackRows(packed);
    return nullptr;
}

bool KeptPictures::has(std::string_view name) const {
    for (const auto& [kept, s] : order_)
        if (kept == name) return true;
    return false;
}

void KeptPictures::clear() {
    order_.clear();
    bytes_ = 0;
}

}  // namespace eng::sdl
