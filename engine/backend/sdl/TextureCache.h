#pragma once
// Pictures as renderer textures, loaded once per asset name and shared by sprites and particles.
// Small pictures go into the atlas's shared pages, big ones (backgrounds) get their own texture.
// A missing or unreadable picture is remembered as missing (one log line) and draws nothing.
// Decoded pixels live only until they are uploaded, and only the part of a picture that is not
// fully transparent is kept (with a ring of its transparent pixels, so filtering at its edge is
// as before): animation frames are mostly empty. Pictures not drawn for a while are let go one
// by one and loaded again on their next use, so a screen's animation frames stay only while the
// screen shows them; pictures as big as backgrounds stay, since loading one again would stall a
// frame.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Atlas.h"

namespace eng::sdl {

class DecodeAhead;

struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache or the atlas
    int width = 0, height = 0;       // the picture's, pixels
    // The part of the picture held (pixels, top-left origin); the rest is fully transparent.
    SDL_Rect held{};
    // Where the held part lies in the texture, as fractions of the texture.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    bool inAtlas = false;
    AtlasPlace place;      // when inAtlas
    uint64_t lastUse = 0;  // the frame that last drew it
    // A picture point (pixels, top-left origin) in texture coordinates, never outside the held
    // part: the renderer refuses a whole batch for one coordinate a rounding off its texture.
    float u(float x) const { return u0 + std::clamp((x - held.x) / held.w, 0.0f, 1.0f) * du; }
    float v(float y) const { return v0 + std::clamp((y - held.y) / held.h, 0.0f, 1.0f) * dv; }
};

class TextureCache {
  public:
    // `atlas` outlives the cache.
    TextureCache(SDL_Renderer* renderer, Atlas& atlas) : renderer_(renderer), atlas_(atlas) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Pictures decoded ahead of their first frame are taken from there instead of their files
    // (null: none).
    void takeDecodedFrom(DecodeAhead* ahead) { ahead_ = ahead; }
    // The frame being drawn; pictures got from now on count as used on it. Lets go of the
    // decoded pixels the frame before kept.
    void beginFrame(uint64_t frame);
    // The picture for an asset name; texture is null when it cannot be had.
    const Texture& get(std::string_view name);
    // Lets go of pictures idle for longer than kIdleFrames (checked every so often).
    void dropIdle();
    static constexpr uint64_t kIdleFrames = 90;  // 1.5 s at 60 frames a second
    // Drops every texture (the renderer lost them, or is going away).
    void clear();
    size_t size() const { return textures_.size(); }

  private:
    Texture load(const std::string& name);
    void release(Texture& t);
    void freeDecoded();
    SDL_Renderer* renderer_;
    Atlas& atlas_;
    DecodeAhead* ahead_ = nullptr;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> textures_;
    uint64_t frame_ = 0, lastSweep_ = 0;
    uint64_t firstFrame_ = 0;                   // the first frame this cache drew
    std::vector<SDL_Surface*> freeAfterFrame_;  // owned: big pictures' pixels, uploaded
};

}  // namespace eng::sdl
