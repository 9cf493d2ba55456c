#pragma once
// Pictures as renderer textures, loaded once per asset name and shared by sprites and particles.
// Small pictures go into the atlas's shared pages, big ones (backgrounds) get their own texture.
// A missing or unreadable picture is remembered as missing (one log line) and draws nothing.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class Atlas;

struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0, height = 0;       // the picture's, pixels
    // Where the picture lies in the texture, as fractions of the texture.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    // A picture point (pixels, top-left origin) in texture coordinates.
    float u(float x) const { return u0 + x / width * du; }
    float v(float y) const { return v0 + y / height * dv; }
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for an asset name; texture is null when it cannot be had.
    const Texture& get(std::string_view name);
    // Drops every texture (the renderer lost them, or is going away).
    void clear();
    size_t size() const { return textures_.size(); }
    size_t atlasPages() const;

  private:
    Texture load(const std::string& name);
    SDL_Renderer* renderer_;
    std::unique_ptr<Atlas> atlas_;
    std::unordered_map<std::string, Texture> textures_;
    std::vector<SDL_Texture*> owned_;  // the big pictures' own textures
};

}  // namespace eng::sdl
