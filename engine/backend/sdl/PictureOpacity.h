#pragma once
// Whether a decoded picture has no pixel with any transparency: one such picture filling the
// frame hides everything drawn before it (CoveredCommands.h).
#include <SDL.h>

namespace eng::sdl {

// True only when sure: a layout without alpha and no colour key, a palette whose every entry is
// opaque, or pixels of four bytes all opaque.
bool fullyOpaque(SDL_Surface* s);

}  // namespace eng::sdl
