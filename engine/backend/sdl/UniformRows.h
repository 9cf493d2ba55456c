#pragma once
// A picture whose every row is of one colour (a vertical shade, such as the frame that darkens
// the top and bottom of the play screen) draws exactly the same from a texture a few columns
// wide: filtering along a row mixes equal pixels, and down a column it sees the same rows at the
// same places as before. A 720 x 1280 shade so takes 15 KB instead of 3.7 MB, and its columns are
// small enough to keep, so it is never decoded twice.
#include <SDL.h>

namespace eng::sdl {

// The width of such a texture. Not a power of two, as the pictures' own widths are not: the
// rasteriser builds other drawing code for power-of-two textures, and that code costs memory.
constexpr int kUniformRowColumns = 3;

// Whether `s` is wider than kUniformRowColumns and each of its rows repeats its first pixel.
bool rowsAreUniform(SDL_Surface* s);
// The first kUniformRowColumns columns of `s`, as ARGB8888; null when that fails.
SDL_Surface* uniformColumns(SDL_Surface* s);

}  // namespace eng::sdl
