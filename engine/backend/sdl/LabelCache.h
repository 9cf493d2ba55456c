#pragma once
// Labels drawn from textures of their rendered text, kept per label node while its text, style
// and the window's pixel density stay the same, and dropped when the label has not been drawn
// for a while. Text is set at the frame's pixel density so it stays crisp in any window size,
// broken into the same lines as the layout measured.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/backend/sdl/GeometryBatch.h"

namespace eng {
class TtfTextMetrics;
}

namespace eng::sdl {

class LabelCache {
  public:
    explicit LabelCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    // `pixelsPerUnit`: frame pixels per design unit; `frame` marks the entry as used.
    void draw(const DrawCommand& c, const Affine& toFrame, float pixelsPerUnit,
              TtfTextMetrics& fonts, GeometryBatch& batch, uint64_t frame);
    // Drops the textures of labels not drawn in the last `keepFrames` frames.
    void evict(uint64_t frame, uint64_t keepFrames = 120);
    void clear();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        uint64_t revision = 0;
        float scale = 0;
        SDL_Texture* texture = nullptr;  // owned; null when the text sets to nothing
        int w = 0, h = 0, blockX = 0, blockY = 0, blockW = 0, blockH = 0;
        uint64_t lastUsed = 0;
    };
    void render(Entry& e, const DrawCommand& c, float scale, TtfTextMetrics& fonts);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;  // by node id
};

}  // namespace eng::sdl
