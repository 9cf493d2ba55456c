#pragma once
// The OpenGL library an accelerated renderer needs, loaded on a helper thread. Loading it (the
// system's GL library with its driver, for Mesa's llvmpipe all of LLVM) is more than half of
// opening a renderer, and needs no window: started as soon as video is up, it runs while the
// game builds its first scene, and the renderer then finds it loaded. Only SDL's video is
// touched on the helper thread, and nothing else calls into SDL's video until finish().
#include <atomic>
#include <thread>

namespace eng::sdl {

class GlDriverLoad {
  public:
    GlDriverLoad() = default;
    ~GlDriverLoad() { release(); }
    GlDriverLoad(const GlDriverLoad&) = delete;
    GlDriverLoad& operator=(const GlDriverLoad&) = delete;

    // Starts the load, unless the renderer asked for (SDL_RENDER_DRIVER) is not SDL's OpenGL one.
    // Video must be initialised.
    void start();
    // Waits for the load to end. A load that failed leaves the renderer to try and fall back
    // as it would have.
    void finish();
    // Whether a load was started and is still going on.
    bool loading() const { return loader_.joinable() && !ended_.load(); }
    // Whether a load was started or done: SDL's OpenGL renderer is the one to be opened.
    bool forOpenGlRenderer() const { return loader_.joinable() || loaded_; }
    // Gives the library back (before video quits); SDL keeps it while a GL window holds it.
    void release();

  private:
    std::thread loader_;
    bool loaded_ = false;  // written by the helper thread, read after the join
    std::atomic<bool> ended_{false};
};

}  // namespace eng::sdl
