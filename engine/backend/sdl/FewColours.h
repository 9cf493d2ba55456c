#pragma once
// A 32-bit picture of at most 256 different pixels (colour and alpha together) as one byte a
// pixel with a palette that carries the alpha: the tutorial's caption panel is such a picture.
// It uploads to the same texture, a band converted at a time, and is small enough to keep
// (KeptPictures.h), so a screen that shows it again neither decodes its file nor holds a
// quarter-size copy less.
#include <SDL.h>

namespace eng::sdl {

// A new palette surface with the same pixels, or null when `s` is not 32-bit or has more
// colours; `s` is left as it was.
SDL_Surface* fewColoursAsPalette(SDL_Surface* s);
// A picture just decoded, as a palette one when it is big (what KeptPictures keeps) and of few
// colours; takes `decoded` and gives what stands for it.
SDL_Surface* withFewColoursAsPalette(SDL_Surface* decoded);

}  // namespace eng::sdl
