#pragma once
// Labels drawn from pictures of their rendered text, kept per label node while its text, style
// and the window's pixel density stay the same, and dropped when the label has not been drawn
// for a while. Text is set at the frame's pixel density so it stays crisp in any window size,
// broken into the same lines as the layout measured. The pictures share atlas pages with the
// other pictures, so a run of labels and icons is one draw call; text bigger than a page's share
// gets a texture of its own. A label's old text leaves its page when the text changes, always
// before the frame draws anything.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/GeometryBatch.h"

namespace eng {
class Label;
class TtfTextMetrics;
}  // namespace eng

namespace eng::sdl {

struct Canvas;

class LabelCache {
  public:
    // `atlas` outlives the cache.
    LabelCache(SDL_Renderer* renderer, Atlas& atlas) : renderer_(renderer), atlas_(atlas) {}
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    // Sets the text of every label in the list from command `from` on that needs it, before
    // anything is drawn.
    void prepare(const DrawList& list, float pixelsPerUnit, TtfTextMetrics& fonts, size_t from = 0);
    // `pixelsPerUnit`: frame pixels per design unit; `frame` marks the entry as used.
    void draw(const DrawCommand& c, const Affine& toFrame, float pixelsPerUnit,
              TtfTextMetrics& fonts, GeometryBatch& batch, uint64_t frame);
    // Drops the textures of labels not drawn in the last `keepFrames` frames.
    void evict(uint64_t frame, uint64_t keepFrames = 120);
    void clear();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        bool set = false;  // holds the text of `revision` at `scale`
        uint64_t revision = 0;
        float scale = 0;
        // An atlas page (at `place`) or owned (ownTexture); null when the text sets to nothing.
        SDL_Texture* texture = nullptr;
        bool ownTexture = false;
        AtlasPlace place;                      // page 0: not in the atlas
        float u0 = 0, v0 = 0, du = 1, dv = 1;  // the picture in the texture, as fractions of it
        int w = 0, h = 0, blockX = 0, blockY = 0, blockW = 0, blockH = 0;
        uint64_t lastUsed = 0;
    };
    bool current(const Entry& e, const Label& label, float scale) const;
    void render(Entry& e, const Label& label, float scale, TtfTextMetrics& fonts);
    void place(Entry& e, Canvas& canvas);
    void release(Entry& e);
    // An atlas piece's page may have a new texture since it was last drawn.
    void followPage(Entry& e) const;

    SDL_Renderer* renderer_;
    Atlas& atlas_;
    std::unordered_map<uint64_t, Entry> entries_;  // by node id
};

}  // namespace eng::sdl
