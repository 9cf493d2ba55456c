#pragma once
// Pictures as renderer textures, loaded once per asset name and shared by sprites and particles.
// Small pictures go into the atlas's shared pages, big ones (backgrounds) get their own texture.
// A missing or unreadable picture is remembered as missing (one log line) and draws nothing.
// Decoded pixels live only until they are uploaded, and only the part of a picture that is not
// fully transparent is kept (with a ring of its transparent pixels, so filtering at its edge is
// as before): animation frames are mostly empty. Pictures not drawn for a while are let go one
// by one and loaded again on their next use, so a screen's pictures stay only while the screen
// shows them. A big picture of one byte a pixel (a palette background, a quarter of its texture)
// keeps its decoded pixels when its texture goes (KeptPictures.h), so bringing it back is a copy
// and not a decode. A big picture whose rows are each of one colour becomes a texture a few
// columns wide, and those columns are kept for good (UniformRows.h).
// Pictures the next screen will show can be readied ahead (ready()): taken decoded from the
// helper thread and uploaded a band of rows a frame (advanceUploads()), and kept until their
// screen first draws them (or a while after they were asked for, if it never does); from then on
// they go once idle like any other. A picture drawn before its bands are all up is finished at
// once.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/KeptPictures.h"

namespace eng::sdl {

class DecodeAhead;
class PictureUpload;

struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache or the atlas
    int width = 0, height = 0;       // the picture's, pixels
    // The part of the picture held (pixels, top-left origin); the rest is fully transparent.
    SDL_Rect held{};
    // Where the held part lies in the texture, as fractions of the texture.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    bool inAtlas = false;
    bool opaque = false;     // a big picture without a pixel of any transparency
    AtlasPlace place;        // when inAtlas
    uint64_t lastUse = 0;    // the frame that last drew it
    uint64_t keptUntil = 0;  // readied ahead and not drawn yet: not let go before this frame
    // A picture point (pixels, top-left origin) in texture coordinates, never outside the held
    // part: the renderer refuses a whole batch for one coordinate a rounding off its texture.
    float u(float x) const { return u0 + std::clamp((x - held.x) / held.w, 0.0f, 1.0f) * du; }
    float v(float y) const { return v0 + std::clamp((y - held.y) / held.h, 0.0f, 1.0f) * dv; }
};

class TextureCache {
  public:
    // `atlas` outlives the cache.
    TextureCache(SDL_Renderer* renderer, Atlas& atlas);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Pictures decoded ahead of their first frame are taken from there instead of their files
    // (null: none).
    void takeDecodedFrom(DecodeAhead* ahead) { ahead_ = ahead; }
    // The frame being drawn; pictures got from now on count as used on it. Lets go of the
    // decoded pixels the frame before kept.
    void beginFrame(uint64_t frame);
    // The picture for an asset name, finished if it was still going up; texture is null when
    // it cannot be had.
    const Texture& get(std::string_view name);
    // Whether the picture is held now (its texture up or going up).
    bool holds(std::string_view name) const;
    // Whether the picture can be made without reading its file: held, or kept as decoded pixels
    // or as columns.
    bool madeWithoutItsFile(std::string_view name) const;
    // Whether the picture is a big one with no pixel of any transparency, as found when it was
    // first loaded: held now, or to be loaded when next got. Known before the picture is made
    // again, so a screen coming back over another hides it from its first frame on.
    bool opaque(std::string_view name) const;
    // The pictures the frame draws, before any is got. When one of them is not held yet (or was
    // readied ahead and is drawn for the first time), big pictures the frame does not draw (and
    // nothing readied them ahead) are let go first: the
    // screen left behind has its background go before the new screen's is made, not 1.5 s later
    // with both held meanwhile.
    void willDraw(const std::vector<std::string_view>& names);
    // Readies the pictures over the coming frames and keeps them until `keepUntil` (a frame).
    void ready(const std::vector<std::string>& names, uint64_t keepUntil);
    // Work for one frame on the pictures being readied: at most one band of a big picture, or a
    // few small pictures whose decoded pixels are waiting.
    void advanceUploads();
    // Pictures asked for by ready() that are not up yet.
    size_t picturesGoingUp() const { return readying_.size() + uploads_.size(); }
    // Lets go of pictures idle for longer than kIdleFrames (checked every so often).
    void dropIdle();
    static constexpr uint64_t kIdleFrames = 90;  // 1.5 s at 60 frames a second
    // Drops every texture (the renderer lost them, or is going away).
    void clear();
    size_t size() const { return textures_.size(); }

  private:
    struct Upload;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    // The picture's decoded pixels: kept, decoded ahead, or read now (`wait`: a picture still
    // being decoded ahead is waited for; otherwise null until it is done).
    SDL_Surface* decoded(const std::string& name, bool wait);
    Texture load(const std::string& name, SDL_Surface* surface, bool spread);
    // The picture from its kept columns into `t`, when it has them (UniformRows.h); a texture
    // that could not be made is logged and left null.
    bool fromColumns(const std::string& name, Texture& t);
    Texture loadSmall(SDL_Surface* surface, Texture t, bool shared);
    using Uploads = ByName<std::unique_ptr<Upload>>;
    Texture& finishUpload(Uploads::iterator it);
    void release(Texture& t);
    // Lets go of the textures held that are `unwanted`.
    void letGoOf(const std::function<bool(const Texture&)>& unwanted);
    // An atlas piece's page may have a new texture since it was last drawn.
    void followPage(Texture& t) const;
    bool readyOne(const std::string& name);
    // Decoded pixels done with: kept when worth it, else freed after the frame.
    void doneWith(const std::string& name, SDL_Surface* s);
    void freeDecoded();

    SDL_Renderer* renderer_;
    Atlas& atlas_;
    DecodeAhead* ahead_ = nullptr;
    KeptPictures kept_;
    struct Columns {
        SDL_Surface* pixels = nullptr;  // owned
        int width = 0;                  // the picture's
    };
    ByName<Columns> columns_;
    ByName<bool> opaqueNames_;  // pictures found opaque when loaded
    ByName<Texture> textures_;
    Uploads uploads_;  // big pictures going up, with their pixels
    std::deque<std::pair<std::string, uint64_t>> readying_;  // names asked for, until when
    uint64_t frame_ = 0, lastSweep_ = 0;
    uint64_t firstFrame_ = 0;                   // the first frame this cache drew
    std::vector<SDL_Surface*> freeAfterFrame_;  // owned: big pictures' pixels, uploaded
};

}  // namespace eng::sdl
