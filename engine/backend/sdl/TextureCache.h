#pragma once
// Pictures as renderer textures, loaded once per asset name and shared by sprites and particles.
// Small pictures go into the atlas's shared pages, big ones (backgrounds) get their own texture.
// A missing or unreadable picture is remembered as missing (one log line) and draws nothing.
// Decoded pixels live only until they are uploaded. Pictures not drawn for a while are let go
// (an own texture alone, atlas pictures with their idle page) and loaded again on their next
// use, so a screen's animation frames stay only while the screen shows them; pictures as big as
// backgrounds stay, since loading one again would stall a frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class Atlas;
class DecodeAhead;

struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0, height = 0;       // the picture's, pixels
    // Where the picture lies in the texture, as fractions of the texture.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    bool inAtlas = false;
    size_t page = 0;       // the atlas page, when inAtlas
    uint64_t lastUse = 0;  // the frame that last drew it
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

    // Pictures decoded ahead of their first frame are taken from there instead of their files
    // (null: none).
    void takeDecodedFrom(DecodeAhead* ahead) { ahead_ = ahead; }
    // The frame being drawn; pictures got from now on count as used on it.
    void beginFrame(uint64_t frame) { frame_ = frame; }
    // The picture for an asset name; texture is null when it cannot be had.
    const Texture& get(std::string_view name);
    // Lets go of pictures idle for longer than kIdleFrames (checked every so often).
    void dropIdle();
    static constexpr uint64_t kIdleFrames = 90;  // 1.5 s at 60 frames a second
    // Drops every texture (the renderer lost them, or is going away).
    void clear();
    size_t size() const { return textures_.size(); }
    size_t atlasPages() const;

  private:
    Texture load(const std::string& name);
    SDL_Renderer* renderer_;
    std::unique_ptr<Atlas> atlas_;
    DecodeAhead* ahead_ = nullptr;
    std::unordered_map<std::string, Texture> textures_;
    uint64_t frame_ = 0, lastSweep_ = 0;
};

}  // namespace eng::sdl
