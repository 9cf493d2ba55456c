#pragma once
// SDL's software renderer fills a triangle wrongly once it spans more than about 1,500 pixels:
// its arithmetic overflows, so it reads texels far outside the picture (garbage, or a crash
// when that lands outside the texture's memory). A quad that big, such as a glow scaled over
// the whole frame, is drawn there as a grid of smaller quads with the same corners' colours and
// texture coordinates interpolated, which fills the same pixels.
#include <functional>

#include "engine/backend/sdl/GeometryBatch.h"

namespace eng::sdl {

// Hands `emit` the quad itself when no edge is longer than `longestEdge` pixels, else a grid of
// pieces, none with an edge longer than that, covering it exactly.
void splitQuad(const Quad& quad, float longestEdge, const std::function<void(const Quad&)>& emit);

}  // namespace eng::sdl
