#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/App.h"
#include "engine/backend/sdl/DecodeAhead.h"
#include "engine/backend/sdl/FreedMemory.h"

namespace eng::sdl {

namespace {

// Own textures this big are kept: decoding one again would take longer than a frame.
constexpr long kKeptPixels = 512 * 512;

// Pictures up to this many pixels are looked at for fully transparent borders; bigger ones
// (backgrounds, panels) are uploaded as they were decoded, a converted copy less.
constexpr long kTrimmedPixels = 512 * 512;

// The part of an ARGB8888 picture with any alpha, and a ring of one pixel around it: filtering
// samples that ring at the part's edge. A fully transparent picture keeps one pixel.
SDL_Rect heldPart(SDL_Surface* argb) {
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] & 0xff000000u) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return SDL_Rect{0, 0, 1, 1};
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(argb->w - 1, x1 + 1);
    y1 = std::min(argb->h - 1, y1 + 1);
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SDL_Texture* ownTexture(SDL_Renderer* renderer, SDL_Surface* s, const SDL_Rect* part) {
    SDL_Texture* t = nullptr;
    if (!part) {
        t = SDL_CreateTextureFromSurface(renderer, s);
    } else if ((t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      part->w, part->h))) {
        const auto* first = static_cast<const uint8_t*>(s->pixels) + size_t(part->y) * s->pitch +
                            size_t(part->x) * 4;
        if (SDL_UpdateTexture(t, nullptr, first, s->pitch) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return t;
}

}  // namespace

TextureCache::~TextureCache() {
    clear();
    freeDecoded();
}

void TextureCache::beginFrame(uint64_t frame) {
    frame_ = frame;
    if (!firstFrame_) firstFrame_ = frame;
    freeDecoded();
}

void TextureCache::freeDecoded() {
    for (SDL_Surface* s : freeAfterFrame_) SDL_FreeSurface(s);
    freeAfterFrame_.clear();
}

const Texture& TextureCache::get(std::string_view name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        std::string key(name);
        it = textures_.emplace(key, load(key)).first;
    }
    Texture& t = it->second;
    t.lastUse = frame_;
    return t;
}

void TextureCache::release(Texture& t) {
    if (t.inAtlas) {
        atlas_.release(t.place);
    } else if (t.texture) {
        SDL_DestroyTexture(t.texture);
    }
    t.texture = nullptr;
}

void TextureCache::dropIdle() {
    if (frame_ < lastSweep_ + 30 || frame_ <= kIdleFrames) return;
    lastSweep_ = frame_;
    const uint64_t since = frame_ - kIdleFrames;
    bool dropped = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture& t = it->second;
        const bool forget = t.texture && t.lastUse < since &&
                            (t.inAtlas || static_cast<long>(t.width) * t.height < kKeptPixels);
        if (forget) release(t);
        dropped = dropped || forget;
        it = forget ? textures_.erase(it) : std::next(it);
    }
    if (dropped) returnFreedMemory();
}

Texture TextureCache::load(const std::string& name) {
    if (name.empty()) return {};
    std::string path = App::instance().assets().fullPath(name);
    if (path.empty()) {
        log("picture not found: " + name);
        return {};
    }
    SDL_Surface* surface = ahead_ ? ahead_->take(name) : nullptr;
    if (!surface) surface = IMG_Load(path.c_str());
    if (!surface) {
        log("picture unreadable: " + name + " (" + IMG_GetError() + ")");
        return {};
    }
    Texture t;
    t.width = surface->w;
    t.height = surface->h;
    t.held = SDL_Rect{0, 0, surface->w, surface->h};
    SDL_Surface* argb = static_cast<long>(surface->w) * surface->h <= kTrimmedPixels
                            ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)
                            : nullptr;
    if (argb) {
        SDL_LockSurface(argb);
        t.held = heldPart(argb);
    }
    AtlasPlace place;
    // The first frame's own pictures (decoded while the renderer opened) open no atlas page (a
    // page is 4 MB for the rasteriser to clear, a good part of that frame): the few small ones
    // get textures of their own, which go once idle.
    const bool firstFrames =
        frame_ == firstFrame_ && ahead_ && ahead_->askedFor(name) && atlas_.pageCount() == 0;
    if (argb && !firstFrames && atlas_.place(argb, t.held, place)) {
        const float size = static_cast<float>(place.pageSize);
        t.texture = place.page;
        t.inAtlas = true;
        t.place = place;
        t.u0 = place.rect.x / size;
        t.v0 = place.rect.y / size;
        t.du = place.rect.w / size;
        t.dv = place.rect.h / size;
    } else {
        t.texture = ownTexture(renderer_, argb ? argb : surface, argb ? &t.held : nullptr);
    }
    if (argb) {
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    // A big picture's pixels are let go after the frame: giving back that many pages while the
    // frame is drawn costs it about a millisecond.
    if (static_cast<long>(surface->w) * surface->h > kTrimmedPixels)
        freeAfterFrame_.push_back(surface);
    else
        SDL_FreeSurface(surface);

    if (!t.texture) {
        log("picture could not become a texture: " + name + " (" + SDL_GetError() + ")");
        return {};
    }
    return t;
}

void TextureCache::clear() {
    for (auto& [name, t] : textures_) release(t);
    textures_.clear();
}

}  // namespace eng::sdl
