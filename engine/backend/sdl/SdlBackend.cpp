// Start and stop, the window and its renderer, placement of the emulated screen, the frame.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <malloc.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/App.h"
#include "engine/backend/common/TtfTextMetrics.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/CoveredCommands.h"
#include "engine/backend/sdl/DecodeAhead.h"
#include "engine/backend/sdl/DrawCommands.h"
#include "engine/backend/sdl/Drivers.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/GlDriverLoad.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlMessageBox.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/TextureLayout.h"

namespace eng {

namespace {

// Room the window manager takes for the title bar, which the usable bounds still include.
constexpr int kTitleBarAllowance = 40;

// Well inside the triangle size that SDL's software renderer still fills correctly.
constexpr float kSoftwareLongestEdge = 512;

Size validScreen(Size s) {
    if (s.width >= 1 && s.height >= 1 && s.width <= 16384 && s.height <= 16384) return s;
    log("window: screen size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
        " is not usable, using 480 x 800");
    return {480, 800};
}

// What the pictures among `names` too big for the heap's own blocks take as textures, from their
// files' headers (they may not be decoded yet).
size_t bigPictureBytes(App& app, const std::vector<std::string>& names) {
    size_t bytes = 0;
    for (const std::string& name : names) {
        int w = 0, h = 0;
        if (!sdl::readPngSize(app.assets().fullPath(name), w, h)) continue;
        const size_t texture = size_t(w) * size_t(h) * 4;
        if (texture >= sdl::kBigBlockBytes) bytes += texture;
    }
    return bytes;
}

sdl::PixelRect firstWindowSize(Size screen) {
    const int w = static_cast<int>(std::lround(screen.width));
    const int h = static_cast<int>(std::lround(screen.height));
    // An offscreen run has no desktop to fit: its frames are the emulated screen, pixel for pixel.
    if (sdl::videoIsOffscreen()) return sdl::fitWindow(w, h, 0, 0);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return sdl::fitWindow(w, h, 0, 0);
    return sdl::fitWindow(w, h, usable.w, usable.h - kTitleBarAllowance);
}

}  // namespace

SdlBackend::SdlBackend() : glDriver_(std::make_unique<sdl::GlDriverLoad>()) {}

SdlBackend::~SdlBackend() {
    stop();
}

bool SdlBackend::prepare(App& app, const BackendConfig& config) {
    if (window_) return true;
    if (prepared_) return true;
    app_ = &app;
    sdl::giveBigBlocksBack();
    onFirstPresent_ = config.onFirstPresent;
    sdl::chooseVideoDriver();
    // The finger is the left button or the first finger, never both from one press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Naming a render driver turns SDL's batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // A display that is named but cannot be reached still leaves frames for screenshots.
        log(std::string("window: video could not start (") + SDL_GetError() +
            "), drawing offscreen");
        if (!sdl::fallBackToOffscreen() ||
            SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log(std::string("window: video could not start: ") + SDL_GetError());
            app_ = nullptr;
            return false;
        }
    }
    videoStarted_ = true;
    glDriver_->start();

    app.setScreenSize(validScreen(config.screenPixels));
    // As headless runs do, the configured title becomes the App's.
    if (!config.title.empty()) app.setTitle(config.title);
    // Layout needs the real font sizes, the same as headless runs measure.
    if (!dynamic_cast<TtfTextMetrics*>(&app.textMetrics()))
        app.setTextMetrics(std::make_unique<TtfTextMetrics>(app.assets()));
    auto audio = std::make_unique<SdlAudio>();
    audio_ = audio.get();
    app.setAudio(std::move(audio));
    // Shown in front of the window once it is open (a missing picture may need it sooner).
    auto box = std::make_unique<SdlMessageBox>(!sdl::videoIsOffscreen());
    messageBox_ = box.get();
    app.setMessageBox(std::move(box));

    // The first frame's pictures decode meanwhile too (see DecodeAhead.h).
    ahead_ = std::make_unique<sdl::DecodeAhead>(
        sdl::expectedTextureLayout(glDriver_->forOpenGlRenderer()));
    ahead_->add(app.assets(), config.firstPictures, true);
    aheadUntil_ = 1;
    prepared_ = true;
    return true;
}

bool SdlBackend::start(App& app, const BackendConfig& config) {
    if (window_) return true;
    if (!prepare(app, config)) return false;
    if (glDriver_->loading()) {
        firstTextures_.ready(bigPictureBytes(app, config.firstPictures));
        sdl::readyHeap(sdl::kRendererHeap, [this] { return !glDriver_->loading(); });
        heapReadied_ = true;
    }
    glDriver_->finish();
    const Size screen = app.screenSize();
    const std::string title = app.title();
    const sdl::PixelRect size = firstWindowSize(screen);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.w, size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log(std::string("window: could not be opened: ") + SDL_GetError());
        stop();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 60, 100);
    if (messageBox_ && dynamic_cast<SdlMessageBox*>(&app.messageBox()) == messageBox_)
        messageBox_->setParent(window_);

    renderer_ = sdl::openRenderer(window_, config.vsync);
    if (!renderer_) {
        log(std::string("window: no renderer at all: ") + SDL_GetError());
        stop();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    frameSync_ = sdl::frameSyncFor(renderer_);
    atlas_ = std::make_unique<sdl::Atlas>(renderer_, sdl::Atlas::pageSizeFor(renderer_));
    textures_ = std::make_unique<sdl::TextureCache>(renderer_, *atlas_);
    textures_->takeDecodedFrom(ahead_.get());
    labels_ = std::make_unique<sdl::LabelCache>(renderer_, *atlas_);
    batch_ = std::make_unique<sdl::GeometryBatch>(renderer_);
    if (info.flags & SDL_RENDERER_SOFTWARE) batch_->setLongestEdge(kSoftwareLongestEdge);

    updatePlacement();
    openedW_ = outputW_;
    openedH_ = outputH_;
    log("window: " + std::to_string(outputW_) + " x " + std::to_string(outputH_) + " (" +
        SDL_GetCurrentVideoDriver() + ", " + rendererName_ + ") showing a " +
        std::to_string(static_cast<int>(screen.width)) + " x " +
        std::to_string(static_cast<int>(screen.height)) + " screen");
    return true;
}

// The App keeps its services after the window closes: recording ones with the same record.
void SdlBackend::releaseServices() {
    if (!app_) return;
    if (audio_ && dynamic_cast<SdlAudio*>(&app_->audio()) == audio_)
        app_->setAudio(std::make_unique<Audio>(static_cast<const Audio&>(*audio_)));
    if (messageBox_ && dynamic_cast<SdlMessageBox*>(&app_->messageBox()) == messageBox_)
        app_->setMessageBox(
            std::make_unique<MessageBox>(static_cast<const MessageBox&>(*messageBox_)));
    audio_ = nullptr;
    messageBox_ = nullptr;
}

void SdlBackend::stop() {
    releaseServices();
    // A frame drawn is a frame shown, also the last one of an offscreen run.
    if (renderer_) presentPending();
    labels_.reset();
    textures_.reset();
    atlas_.reset();
    ahead_.reset();
    batch_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameW_ = frameH_ = 0;
    presentPending_ = haveFrame_ = false;
    skippedFrames_ = 0;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    frameSync_ = {};
    firstTextures_.handOver();
    if (heapReadied_) sdl::endReadyHeap();
    heapReadied_ = false;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    glDriver_->release();
    prepared_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
    mouseDown_ = fingerDown_ = pausedByWindow_ = false;
    rendererName_.clear();
    onFirstPresent_ = nullptr;
    app_ = nullptr;
}

// --- Placement ---------------------------------------------------------------------------------

void SdlBackend::updatePlacement() {
    if (!renderer_ || !app_) return;
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0)
        SDL_GetWindowSize(window_, &outputW_, &outputH_);
    const Size screen = app_->screenSize();
    const sdl::PixelRect box = sdl::letterboxIn(outputW_, outputH_, screen.width, screen.height);
    boxX_ = box.x;
    boxY_ = box.y;
    boxW_ = box.w;
    boxH_ = box.h;
}

size_t SdlBackend::picturesHeld() const {
    return textures_ ? textures_->size() : 0;
}

size_t SdlBackend::atlasPages() const {
    return atlas_ ? atlas_->pageCount() : 0;
}

long SdlBackend::atlasRows() const {
    return atlas_ ? atlas_->textureRows() : 0;
}

Size SdlBackend::frameSize() const {
    return {static_cast<float>(boxW_), static_cast<float>(boxH_)};
}

Rect SdlBackend::letterbox() const {
    return {static_cast<float>(boxX_), static_cast<float>(boxY_), static_cast<float>(boxW_),
            static_cast<float>(boxH_)};
}

bool SdlBackend::ensureFrameTexture() {
    if (frame_) {
        int w = 0, h = 0;
        SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
        if (w == boxW_ && h == boxH_) return true;
        SDL_DestroyTexture(frame_);
    }
    frame_ = nullptr;
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, boxW_,
                               boxH_);
    if (!frame_) {
        log(std::string("window: no frame texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

// Only offscreen, and only while the window keeps the size it was opened with: the offscreen
// driver's back buffer does not grow with the window, and a letterbox needs the copy anyway.
bool SdlBackend::drawsStraightIn() const {
    return sdl::videoIsOffscreen() && boxX_ == 0 && boxY_ == 0 && boxW_ == outputW_ &&
           boxH_ == outputH_ && outputW_ == openedW_ && outputH_ == openedH_;
}

void SdlBackend::presentPending() {
    if (!presentPending_) return;
    SDL_RenderPresent(renderer_);
    // The present has returned, which is what a window's present is: waiting for the rasteriser
    // below is only what keeps an offscreen run's queued drawing bounded.
    notePresented();
    if (frameSync_.finish) frameSync_.finish();
    presentPending_ = false;
}

void SdlBackend::notePresented() {
    if (onFirstPresent_) {
        auto call = std::move(onFirstPresent_);
        onFirstPresent_ = nullptr;
        call();
    }
    if (heapReadied_) {
        sdl::endReadyHeap();
        heapReadied_ = false;
    }
}

// --- The frame ---------------------------------------------------------------------------------

void SdlBackend::draw(const DrawList& list) {
    if (!renderer_ || !app_) return;
    updatePlacement();
    // A still frame: the window already shows it (a battery's worth on a phone).
    if (haveFrame_ && !redrawWanted_ && list.revision() != 0 && list.revision() == drawnRevision_ &&
        boxW_ == frameW_ && boxH_ == frameH_) {
        ++skippedFrames_;
        // What shows stays as it is; pictures on their way up go on meanwhile.
        textures_->advanceUploads();
        return;
    }
    redrawWanted_ = false;
    drawnRevision_ = list.revision();
    ++frameNumber_;
    presentPending();
    haveFrame_ = false;
    if (boxW_ <= 0 || boxH_ <= 0) return;
    useFrameTexture_ = !drawsStraightIn();
    if (useFrameTexture_ && !ensureFrameTexture()) return;
    if (!useFrameTexture_ && frame_) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    frameW_ = boxW_;
    frameH_ = boxH_;

    SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    batch_->reset();
    batch_->setFrame(frameW_, frameH_);
    const size_t callsBefore = batch_->calls();
    textures_->beginFrame(frameNumber_);
    // Before anything is drawn, so no page the frame draws from is written to after it.
    textures_->advanceUploads();
    firstTextures_.handOver();
    drawCommands(list);
    batch_->flush();
    batch_->setClip(std::nullopt);
    lastDrawCalls_ = batch_->calls() - callsBefore;
    haveFrame_ = true;
    labels_->evict(frameNumber_);
    textures_->dropIdle();
    // Each picture asked for goes a while after its ask when nothing took it, even while later
    // asks keep the helper on.
    if (ahead_) ahead_->dropAskedUntil(frameNumber_);
    if (ahead_ && frameNumber_ >= aheadUntil_) {
        textures_->takeDecodedFrom(nullptr);
        ahead_.reset();
    }

    if (!useFrameTexture_) {
        // SDL's software renderer has nothing to hand over: it draws at the present.
        if (frameSync_.submit) {
            SDL_RenderFlush(renderer_);
            frameSync_.submit();
        }
        presentPending_ = true;
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect box{boxX_, boxY_, boxW_, boxH_};
    SDL_RenderCopy(renderer_, frame_, nullptr, &box);
    SDL_RenderPresent(renderer_);
    notePresented();
}

void SdlBackend::prefetch(const std::vector<std::string>& pictures) {
    if (!app_ || !textures_) return;
    if (!ahead_) {
        ahead_ = std::make_unique<sdl::DecodeAhead>(atlas_->layout());
        textures_->takeDecodedFrom(ahead_.get());
    }
    // Kept as decoded (a palette background is a quarter of its texture's size) while they wait:
    // a few backgrounds held converted would be most of the window's memory.
    // A picture up already, or kept beside its texture, needs no decoding (the game asks for a
    // screen's pictures again whenever it comes back): a copy decoded anyway would wait, never
    // taken, for as long as an ask is kept.
    std::vector<std::string> wanted;
    for (const std::string& name : pictures)
        if (!textures_->madeWithoutItsFile(name)) wanted.push_back(name);
    ahead_->add(app_->assets(), wanted, false, frameNumber_ + kPrefetchFrames);
    aheadUntil_ = frameNumber_ + kPrefetchFrames;
}

void SdlBackend::preload(const std::vector<std::string>& pictures) {
    if (!app_ || !textures_) return;
    prefetch(pictures);
    textures_->ready(pictures, frameNumber_ + kPrefetchFrames);
}

size_t SdlBackend::picturesGoingUp() const {
    return textures_ ? textures_->picturesGoingUp() : 0;
}

size_t SdlBackend::picturesDecodedAhead() const {
    return ahead_ ? ahead_->heldPictures() : 0;
}

void SdlBackend::drawCommands(const DrawList& list) {
    const Affine toFrame =
        sdl::worldToFrame(app_->visibleOrigin(), app_->visibleSize(), frameW_, frameH_);
    auto* fonts = dynamic_cast<TtfTextMetrics*>(&app_->textMetrics());
    // Nothing of it can show: faded out or clipped away.
    auto hidden = [&](const DrawCommand& c, const std::optional<SDL_Rect>& clip) {
        return c.opacity == 0 || (clip && (clip->w <= 0 || clip->h <= 0));
    };
    const std::vector<DrawCommand>& commands = list.commands();
    // What an opaque picture filling the frame hides is not drawn (CoveredCommands.h).
    const size_t first =
        sdl::firstUncovered(commands, toFrame, frameW_, frameH_,
                            [this](std::string_view n) { return textures_->opaque(n); });
    // Pictures and texts new to this frame go into their textures before anything is drawn:
    // writing into a page the frame already drew from would make the renderer finish that first.
    std::vector<std::string_view> pictures;
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if ((c.kind == DrawKind::Sprite || c.kind == DrawKind::Particles) &&
            !hidden(c, sdl::clipInFrame(c, toFrame)))
            pictures.push_back(c.texture);
    }
    textures_->willDraw(pictures);
    for (std::string_view name : pictures) textures_->get(name);
    if (fonts) labels_->prepare(list, toFrame.a, *fonts, first);
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        const std::optional<SDL_Rect> clip = sdl::clipInFrame(c, toFrame);
        if (hidden(c, clip)) continue;
        batch_->setClip(clip);
        switch (c.kind) {
            case DrawKind::Sprite:
                sdl::drawSprite(c, toFrame, *textures_, *batch_);
                break;
            case DrawKind::Rect:
                sdl::drawRect(c, toFrame, *batch_);
                break;
            case DrawKind::Particles:
                sdl::drawParticles(c, toFrame, *textures_, *batch_);
                break;
            case DrawKind::Label:
                if (fonts) labels_->draw(c, toFrame, toFrame.a, *fonts, *batch_, frameNumber_);
                break;
        }
    }
}

}  // namespace eng
