#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/App.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/DecodeAhead.h"

namespace eng::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      atlas_(std::make_unique<Atlas>(renderer, Atlas::pageSizeFor(renderer))) {}

TextureCache::~TextureCache() {
    clear();
}

size_t TextureCache::atlasPages() const {
    return atlas_->pageCount();
}

namespace {
// Own textures this big are kept: decoding one again would take longer than a frame.
constexpr long kKeptPixels = 512 * 512;
}  // namespace

const Texture& TextureCache::get(std::string_view name) {
    std::string key(name);
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.emplace(key, load(key)).first;
    Texture& t = it->second;
    t.lastUse = frame_;
    if (t.inAtlas) atlas_->use(t.page, frame_);
    return t;
}

void TextureCache::dropIdle() {
    if (frame_ < lastSweep_ + 30 || frame_ <= kIdleFrames) return;
    lastSweep_ = frame_;
    const uint64_t since = frame_ - kIdleFrames;
    std::vector<SDL_Texture*> dropped;
    atlas_->dropIdle(since, dropped);
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture& t = it->second;
        bool forget = false;
        if (t.inAtlas) {
            forget = std::find(dropped.begin(), dropped.end(), t.texture) != dropped.end();
        } else if (t.texture && t.lastUse < since &&
                   static_cast<long>(t.width) * t.height < kKeptPixels) {
            SDL_DestroyTexture(t.texture);
            forget = true;
        }
        it = forget ? textures_.erase(it) : std::next(it);
    }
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
    // Only atlas pages need one pixel layout; a picture too big for them is uploaded as it was
    // decoded (a background's copy less on the frame that first shows it).
    const bool fitsAtlas = surface->w <= atlas_->maxSide() && surface->h <= atlas_->maxSide();
    SDL_Surface* argb =
        fitsAtlas ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    AtlasPlace place;
    if (argb && atlas_->place(argb, place)) {
        const float size = static_cast<float>(place.pageSize);
        t.texture = place.page;
        t.inAtlas = true;
        t.page = place.pageIndex;
        t.u0 = place.rect.x / size;
        t.v0 = place.rect.y / size;
        t.du = place.rect.w / size;
        t.dv = place.rect.h / size;
    } else {
        t.texture = SDL_CreateTextureFromSurface(renderer_, argb ? argb : surface);
        if (t.texture) {
            SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (argb) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
    if (!t.texture) {
        log("picture could not become a texture: " + name + " (" + SDL_GetError() + ")");
        return {};
    }
    return t;
}

void TextureCache::clear() {
    for (auto& [name, t] : textures_)
        if (t.texture && !t.inAtlas) SDL_DestroyTexture(t.texture);
    atlas_->clear();
    textures_.clear();
}

}  // namespace eng::sdl
