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
    PackedRows packed = packRows(s);
    SDL_FreeSurface(s);
    forget(name);
    if (packed.bytes.size() > kMaxBytes) return;
    bytes_ += packed.bytes.size();
    order_.emplace_back(name, std::move(packed));
    while (bytes_ > kMaxBytes) {
        bytes_ -= order_.front().second.bytes.size();
        order_.pop_front();
    }
}

void KeptPictures::forget(std::string_view name) {
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        if (it->first != name) continue;
        bytes_ -= it->second.bytes.size();
        order_.erase(it);
        return;
    }
}

SDL_Surface* KeptPictures::take(std::string_view name) {
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        if (it->first != name) continue;
        SDL_Surface* s = unpackRows(it->second);
        bytes_ -= it->second.bytes.size();
        order_.erase(it);
        return s;
    }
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
