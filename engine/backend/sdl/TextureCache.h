#pragma once
// Pictures as renderer textures, loaded once per asset name and shared by sprites and particles.
// A missing or unreadable picture is remembered as missing (one log line) and draws nothing.
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0, height = 0;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for an asset name; texture is null when it cannot be had.
    const Texture& get(std::string_view name);
    // Drops every texture (the renderer lost them, or is going away).
    void clear();
    size_t size() const { return textures_.size(); }

  private:
    Texture load(const std::string& name) const;
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace eng::sdl
