#pragma once
// Labels drawn from pictures of their rendered text, kept per label node while its text, style
// and the window's pixel density stay the same, and dropped when the label has not been drawn
// for a while. Text is set at the frame's pixel density so it stays crisp in any window size,
// broken into the same lines as the layout measured. The pictures share atlas pages, so a run of
// labels is one draw call; text bigger than a page's share gets a texture of its own. Pages
// never free single pictures: when they are full they are emptied and this frame's labels set
// again, before the frame draws anything from them.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/backend/sdl/GeometryBatch.h"

namespace eng {
class Label;
class TtfTextMetrics;
}  // namespace eng

namespace eng::sdl {

class Atlas;
struct Canvas;

class LabelCache {
  public:
    explicit LabelCache(SDL_Renderer* renderer);
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    // Sets the text of every label in the list that needs it, before anything is drawn.
    void prepare(const DrawList& list, float pixelsPerUnit, TtfTextMetrics& fonts);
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
        // An atlas page or owned (ownTexture); null when the text sets to nothing.
        SDL_Texture* texture = nullptr;
        bool ownTexture = false;
        float u0 = 0, v0 = 0, du = 1, dv = 1;  // the picture in the texture, as fractions of it
        int w = 0, h = 0, blockX = 0, blockY = 0, blockW = 0, blockH = 0;
        uint64_t lastUsed = 0;
    };
    bool current(const Entry& e, const Label& label, float scale) const;
    // False (and nothing set) when the atlas is full, unless `ownWhenFull` lets the text have
    // a texture of its own then.
    bool render(Entry& e, const Label& label, float scale, TtfTextMetrics& fonts, bool ownWhenFull);
    bool place(Entry& e, Canvas& canvas, bool ownWhenFull);
    void release(Entry& e);
    // Every label in the atlas must be set again.
    void emptyAtlas();

    SDL_Renderer* renderer_;
    std::unique_ptr<Atlas> atlas_;
    std::unordered_map<uint64_t, Entry> entries_;  // by node id
};

}  // namespace eng::sdl
