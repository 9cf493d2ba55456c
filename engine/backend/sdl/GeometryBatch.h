#pragma once
// Textured, coloured quads gathered into as few SDL_RenderGeometry calls as the draw order
// allows: a run of quads with the same texture, blending and clip is one call. Any affine
// (rotation, mirroring, skew) draws exactly because corners are placed one by one.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/Types.h"

namespace eng::sdl {

struct Quad {
    // Corners in frame pixels and texture coordinates (0..1), in the order bottom-left,
    // bottom-right, top-right, top-left of the content.
    Vec2 pos[4];
    Vec2 uv[4];
    SDL_Color color{255, 255, 255, 255};
};

class GeometryBatch {
  public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The frame's size in pixels: quads wholly outside it are dropped, so they cost neither
    // vertices nor a break in the batch.
    void setFrame(int width, int height) {
        frameW_ = static_cast<float>(width);
        frameH_ = static_cast<float>(height);
    }
    // Pixels outside the clip are left alone; nullopt clips nothing. Flushes when it changes.
    void setClip(const std::optional<SDL_Rect>& clip);
    // Quads with a longer edge are drawn in pieces no longer than this (0: never); SDL's software
    // renderer needs it (QuadSplit.h).
    void setLongestEdge(float pixels) { longestEdge_ = pixels; }
    // Null texture: a plain coloured quad.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const Quad& quad);
    void flush();
    // Forgets the renderer state it assumed (the render target changed).
    void reset();
    size_t calls() const { return calls_; }

  private:
    bool outside(const Quad& quad) const;
    void addPiece(SDL_Texture* texture, SDL_BlendMode blend, const Quad& quad);
    SDL_Renderer* renderer_;
    float frameW_ = 1e9f, frameH_ = 1e9f;
    float longestEdge_ = 0;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::optional<SDL_Rect> clip_;
    bool clipKnown_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    size_t calls_ = 0;
};

}  // namespace eng::sdl
