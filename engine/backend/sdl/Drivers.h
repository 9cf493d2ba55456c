#pragma once
// Driver choice for machines without a display or a sound card (CI, servers): such runs must
// start quietly and still draw (screenshots) and mix (the disk audio driver).
struct SDL_Window;
struct SDL_Renderer;

namespace eng::sdl {

// With no display to talk to and no SDL_VIDEODRIVER chosen, the offscreen video driver.
void chooseVideoDriver();
// After the chosen display failed: the offscreen driver, unless SDL_VIDEODRIVER chose outright
// (false then).
bool fallBackToOffscreen();
// Whether the running video driver shows nothing to anybody (offscreen, dummy).
bool videoIsOffscreen();
// Whether the default audio drivers have anything to open: a sound server or a sound card.
// Trying them without one fills stderr with the sound library's complaints.
bool soundDeviceLikely();

// SDL's accelerated renderer (OpenGL first; SDL_RENDER_DRIVER may name another), the software
// one when no accelerated one can be had; null when not even that.
SDL_Renderer* openRenderer(SDL_Window* window, bool vsync);

// What a window's present does for its frames and presenting an offscreen surface does not:
// hand the drawing to the renderer's rasteriser (`submit`, glFlush), and wait for that frame
// to be done before drawing the next (`finish`, glFinish). Without the first an
// offscreen run's frames pile up unrasterised (tens of megabytes in Mesa's software rasteriser)
// until something reads one back; without the second, frames queue up whenever the rasteriser
// falls behind. Both null for renderers that are not OpenGL.
struct FrameSync {
    void (*submit)() = nullptr;
    void (*finish)() = nullptr;
};
FrameSync frameSyncFor(SDL_Renderer* renderer);

}  // namespace eng::sdl
