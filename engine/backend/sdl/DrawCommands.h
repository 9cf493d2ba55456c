#pragma once
// One draw command of each picture kind as quads in the batch. `toFrame` maps world design
// units to frame pixels; labels have their own renderer (LabelCache.h).
#include <SDL.h>

#include <optional>

#include "engine/DrawList.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/TextureCache.h"

namespace eng::sdl {

// The vertex colour of a command: its cascaded colour and opacity.
SDL_Color commandColor(const DrawCommand& c);
// The command's clip in frame pixels; an empty rectangle when nothing of it can show.
std::optional<SDL_Rect> clipInFrame(const DrawCommand& c, const Affine& toFrame);

// A range of the fractions 0..1 along a side of a quad.
struct Span {
    float lo = 0, hi = 1;
    bool empty() const { return lo >= hi; }
    Span flipped() const { return {1 - hi, 1 - lo}; }
};
// Where along a side, from the picture coordinate `start` running `length` pixels, the picture
// is held ([lo, hi]): the rest of the quad would draw only fully transparent pixels.
Span heldSpan(float start, float length, float lo, float hi);

void drawSprite(const DrawCommand& c, const Affine& toFrame, TextureCache& textures,
                GeometryBatch& batch);
void drawRect(const DrawCommand& c, const Affine& toFrame, GeometryBatch& batch);
void drawParticles(const DrawCommand& c, const Affine& toFrame, TextureCache& textures,
                   GeometryBatch& batch);

}  // namespace eng::sdl
