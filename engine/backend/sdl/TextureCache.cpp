#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/App.h"

namespace eng::sdl {

TextureCache::~TextureCache() {
    clear();
}

const Texture& TextureCache::get(std::string_view name) {
    std::string key(name);
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.emplace(key, load(key)).first;
    return it->second;
}

Texture TextureCache::load(const std::string& name) const {
    if (name.empty()) return {};
    std::string path = App::instance().assets().fullPath(name);
    if (path.empty()) {
        log("picture not found: " + name);
        return {};
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        log("picture unreadable: " + name + " (" + IMG_GetError() + ")");
        return {};
    }
    Texture t;
    t.width = surface->w;
    t.height = surface->h;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t.texture) {
        log("picture could not become a texture: " + name + " (" + SDL_GetError() + ")");
        return {};
    }
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

void TextureCache::clear() {
    for (auto& [name, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

}  // namespace eng::sdl
