#pragma once
// The window backend on SDL2, in full:
//  - start: picks drivers (offscreen video without a display, a silent audio driver without a
//    sound card), opens a resizable window titled App::title() (set from BackendConfig::title,
//    as headless runs do) showing the emulated phone screen (BackendConfig::screenPixels,
//    scaled down to fit the desktop), an accelerated renderer (the software one when none can
//    be had), and installs sound effects (mixed on SDL's own audio device), the system
//    message box and the shared TrueType metrics into the App;
//  - pollEvents: left mouse button or the first finger = the touch, Escape / Backspace = the back
//    key, closing the window = quit, minimising = pause, restoring = resume; window resizes keep
//    the emulated screen letterboxed without distortion;
//  - draw: nothing at all when the list's revision is the one already shown (a still frame) and
//    the window needs no repaint; otherwise sprites, labels, particles and rectangles of the
//    draw list, in order; small pictures and labels share atlas pages, so runs of them batch
//    into one draw call each. A shown window gets a frame texture that is then copied into it,
//    because a presented back buffer cannot be read again for screenshots. Offscreen runs, which
//    nobody watches, draw straight into the back buffer while the window keeps its first size, and
//    present it only when the next frame starts, so screenshots read it in between (a whole-screen
//    copy less for the rasteriser); its drawing is handed to the rasteriser at once all the same,
//    since an offscreen present does not do it; after the first present returns, calls
//    BackendConfig::onFirstPresent;
//  - screenshot: the last frame as PNG (works with the offscreen driver);
//  - stop: hands recording stand-ins back to the App and closes everything it opened.
// realTime() is true: the app's frame loop paces itself (vsync, 60 frames a second).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/backend/sdl/Drivers.h"
#include "engine/backend/sdl/FirstFrameHeap.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

class SdlAudio;
class SdlMessageBox;
namespace sdl {
class Atlas;
class TextureCache;
class DecodeAhead;
class LabelCache;
class GeometryBatch;
class GlDriverLoad;
}  // namespace sdl

class SdlBackend : public Backend {
  public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Installs the services and starts video, the first pictures' decoding and the OpenGL
    // library's load (GlDriverLoad.h); start() readies the heap for the renderer and the first
    // frame's big textures while the load ends (FirstFrameHeap.h), then opens the window and the
    // renderer.
    bool prepare(App& app, const BackendConfig& config) override;
    bool start(App& app, const BackendConfig& config) override;
    void pollEvents(App& app) override;
    void draw(const DrawList& list) override;
    void prefetch(const std::vector<std::string>& pictures) override;
    void preload(const std::vector<std::string>& pictures) override;
    // Pictures decoded ahead and not drawn yet (they are let go a while after the last prefetch).
    size_t picturesDecodedAhead() const;
    // Pictures preloaded and not all up yet.
    size_t picturesGoingUp() const;
    static constexpr uint64_t kPrefetchFrames = 600;  // 10 s at 60 frames a second
    bool screenshot(const std::string& path) override;
    void stop() override;
    bool realTime() const override { return true; }

    // The renderer in use ("opengl", "software", ...); empty before start.
    const std::string& rendererName() const { return rendererName_; }
    // Size in pixels of a frame (the emulated screen as it is shown in the window).
    Size frameSize() const;
    // Where the frame sits in the window's drawable pixels (the letterbox).
    Rect letterbox() const;
    // A pixel of the last frame (origin top-left); black outside it. Reading one pixel a frame
    // also makes the renderer finish its queued work, which frame timings need.
    Color4B readPixel(int x, int y);
    // Draw calls the last frame took (pictures that share a texture and blending batch).
    size_t lastDrawCalls() const { return lastDrawCalls_; }
    // Pictures held as textures now (idle ones are let go, see TextureCache.h).
    size_t picturesHeld() const;
    // Labels whose text is held as a picture now (those out of view are not set).
    size_t labelsHeld() const;
    // Atlas pages held now (shared by small pictures and labels; freed when empty).
    size_t atlasPages() const;
    // Rows of those pages' textures, all together (each is as tall as its pieces need).
    long atlasRows() const;
    // Frames left undrawn because the list drew what the window already shows.
    uint64_t skippedFrames() const { return skippedFrames_; }
    // The next draw draws and presents even a still frame.
    void redrawNext() { redrawWanted_ = true; }
    // A window position (SDL's window coordinates) in world design units, through the letterbox.
    Vec2 windowToWorld(Vec2 windowPos) const;
    // Borrowed; null before start and after stop.
    SDL_Window* window() const { return window_; }

  private:
    void updatePlacement();
    bool ensureFrameTexture();
    bool drawsStraightIn() const;
    void presentPending();
    void notePresented();
    bool frameReadable() const;
    void drawCommands(const DrawList& list);
    void handleEvent(App& app, const SDL_Event& e);
    void handleWindowEvent(App& app, const SDL_Event& e);
    void releaseServices();

    App* app_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // owned; the finished frame, read by screenshots
    std::string rendererName_;
    bool videoStarted_ = false;
    bool prepared_ = false;                        // prepare() ran, start() may not have
    std::unique_ptr<sdl::GlDriverLoad> glDriver_;  // always there
    bool heapReadied_ = false;                     // until the first frame is shown
    sdl::ReadiedBlock firstTextures_;              // until the first frame makes its textures

    // Placement: drawable size of the window and the letterbox of the emulated screen in it.
    int outputW_ = 0, outputH_ = 0;
    int boxX_ = 0, boxY_ = 0, boxW_ = 0, boxH_ = 0;
    int openedW_ = 0, openedH_ = 0;  // drawable size as the window was opened
    int frameW_ = 0, frameH_ = 0;    // size of the last frame
    bool useFrameTexture_ = true;    // how the last frame was drawn
    bool presentPending_ = false;    // the last frame is still in the back buffer, not shown
    sdl::FrameSync frameSync_;       // for offscreen frames, see sdl::frameSyncFor
    bool haveFrame_ = false;
    std::function<void()> onFirstPresent_;  // until the first present

    std::unique_ptr<sdl::DecodeAhead> ahead_;  // until aheadUntil_
    uint64_t aheadUntil_ = 1;                  // the frame after which ahead_ goes
    std::unique_ptr<sdl::Atlas> atlas_;        // before the caches that place pieces in it
    std::unique_ptr<sdl::TextureCache> textures_;
    std::unique_ptr<sdl::LabelCache> labels_;
    std::unique_ptr<sdl::GeometryBatch> batch_;
    uint64_t frameNumber_ = 0;
    size_t lastDrawCalls_ = 0;
    uint64_t drawnRevision_ = 0;  // the draw list revision the window shows
    uint64_t skippedFrames_ = 0;
    bool redrawWanted_ = false;

    // Borrowed: the services this backend installed, while the App still holds them.
    SdlAudio* audio_ = nullptr;
    SdlMessageBox* messageBox_ = nullptr;

    // Input: the mouse button or one finger plays the finger, never both at once.
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t fingerId_ = 0;
    bool pausedByWindow_ = false;
};

}  // namespace eng
