#include "engine/backend/sdl/DecodeAhead.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Services.h"

namespace eng::sdl {

namespace {

#ifndef __EMSCRIPTEN__
// The layout every texture of the cache ends up in, so the frame that uploads it copies only.
SDL_Surface* decode(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return argb;
}
#endif

}  // namespace

DecodeAhead::DecodeAhead(const Assets& assets, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::string path = assets.fullPath(name);
        if (!path.empty()) wanted_.emplace_back(name, std::move(path));
    }
    if (wanted_.empty()) {
        finished_ = true;
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page's build has no threads: its pictures are decoded when first drawn.
    finished_ = true;
#else
    worker_ = std::thread([this] {
        for (const auto& [name, path] : wanted_)
            if (SDL_Surface* s = decode(path)) decoded_[name] = s;
    });
#endif
}

DecodeAhead::~DecodeAhead() {
    finish();
    dropRest();
}

void DecodeAhead::finish() {
    if (finished_) return;
    finished_ = true;
    if (worker_.joinable()) worker_.join();
}

SDL_Surface* DecodeAhead::take(const std::string& name) {
    finish();
    auto it = decoded_.find(name);
    if (it == decoded_.end()) return nullptr;
    SDL_Surface* s = it->second;
    decoded_.erase(it);
    return s;
}

void DecodeAhead::dropRest() {
    finish();
    for (auto& [name, s] : decoded_) SDL_FreeSurface(s);
    decoded_.clear();
}

}  // namespace eng::sdl
