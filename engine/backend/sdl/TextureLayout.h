#pragma once
// The pixel layout picture and label textures are made in. SDL's OpenGL renderer hands a
// texture's pixels to the GL library as they are, and Mesa keeps its textures as RGBA bytes
// (SDL_PIXELFORMAT_ABGR8888 here): pixels given in SDL's usual ARGB8888 are rearranged one by one
// on every upload, most of the time a picture takes to go up. SDL's other renderers keep
// ARGB8888, their own layout. Both layouts hold alpha in a pixel's top byte, and a texel holds
// the same colour in either, so a picture draws the same.
#include <SDL.h>

#include <cstdint>

namespace eng::sdl {

// The layout textures for `renderer` are made in.
uint32_t textureLayoutFor(SDL_Renderer* renderer);
// The layout for a renderer about to be opened: `openGl` when it is expected to be SDL's OpenGL
// one. Pictures decoded in another layout than the renderer's are converted again on their way up.
uint32_t expectedTextureLayout(bool openGl);

}  // namespace eng::sdl
