#include "engine/backend/sdl/KeptPictures.h"

namespace eng::sdl {

namespace {

// Smaller pictures decode in well under a millisecond.
constexpr long kBigPixels = 512 * 512;

size_t bytesOf(const SDL_Surface* s) {
    return static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
}

}  // namespace

bool KeptPictures::worthKeeping(const SDL_Surface* s) {
    return s && s->format->BytesPerPixel == 1 && static_cast<long>(s->w) * s->h > kBigPixels &&
           bytesOf(s) <= kMaxBytes;
}

void KeptPictures::keep(const std::string& name, SDL_Surface* s) {
    if (!worthKeeping(s)) {
        SDL_FreeSurface(s);
        return;
    }
    SDL_FreeSurface(take(name));
    order_.emplace_back(name, s);
    bytes_ += bytesOf(s);
    while (bytes_ > kMaxBytes) {
        bytes_ -= bytesOf(order_.front().second);
        SDL_FreeSurface(order_.front().second);
        order_.pop_front();
    }
}

SDL_Surface* KeptPictures::take(std::string_view name) {
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        if (it->first != name) continue;
        SDL_Surface* s = it->second;
        bytes_ -= bytesOf(s);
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
    for (auto& [name, s] : order_) SDL_FreeSurface(s);
    order_.clear();
    bytes_ = 0;
}

}  // namespace eng::sdl
