// Window events as the App's input: the left mouse button or the first finger is the touch,
// Escape and Backspace are the back key, F1 to F12 pass as themselves (other keys are dropped),
// closing is quitting, minimising is the background.
#include <SDL.h>

#include "engine/App.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/TextureCache.h"

namespace eng {

namespace {

bool isBackKey(SDL_Keycode k) {
    return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

// The App's code for a window key; None for keys the game has no use for.
KeyCode keyCodeOf(SDL_Keycode k) {
    if (isBackKey(k)) return KeyCode::Back;
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

}  // namespace

Vec2 SdlBackend::windowToWorld(Vec2 windowPos) const {
    if (!app_ || !window_ || boxW_ <= 0 || boxH_ <= 0) return {};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // With high-density displays the drawable has more pixels than the window has coordinates.
    const float fx = ww > 0 ? static_cast<float>(outputW_) / ww : 1;
    const float fy = wh > 0 ? static_cast<float>(outputH_) / wh : 1;
    const Size screen = app_->screenSize();
    const Vec2 emulated{(windowPos.x * fx - boxX_) * screen.width / boxW_,
                        (windowPos.y * fy - boxY_) * screen.height / boxH_};
    return app_->screenToWorld(emulated);
}

void SdlBackend::pollEvents(App& app) {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(app, e);
}

void SdlBackend::handleEvent(App& app, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            app.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(app, e);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            if (mouseDown_ || fingerDown_) break;
            mouseDown_ = true;
            // Keep the release even when it happens outside the window.
            SDL_CaptureMouse(SDL_TRUE);
            app.injectTouch(TouchPhase::Began, windowToWorld(Vec2(e.button.x, e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (!(e.motion.state & SDL_BUTTON_LMASK)) {
                // The release went missing (another window took it): end the touch here.
                mouseDown_ = false;
                SDL_CaptureMouse(SDL_FALSE);
                app.injectTouch(TouchPhase::Ended, windowToWorld(Vec2(e.motion.x, e.motion.y)));
                break;
            }
            app.injectTouch(TouchPhase::Moved, windowToWorld(Vec2(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            app.injectTouch(TouchPhase::Ended, windowToWorld(Vec2(e.button.x, e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            const Vec2 world = windowToWorld(Vec2(e.tfinger.x * ww, e.tfinger.y * wh));
            if (e.type == SDL_FINGERDOWN) {
                if (mouseDown_ || fingerDown_) break;
                fingerDown_ = true;
                fingerId_ = e.tfinger.fingerId;
                app.injectTouch(TouchPhase::Began, world);
            } else if (fingerDown_ && e.tfinger.fingerId == fingerId_) {
                const bool up = e.type == SDL_FINGERUP;
                if (up) fingerDown_ = false;
                app.injectTouch(up ? TouchPhase::Ended : TouchPhase::Moved, world);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys repeat; the phone's keys do not.
            const KeyCode code = keyCodeOf(e.key.keysym.sym);
            if (e.key.repeat || code == KeyCode::None) break;
            app.injectKey(code, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
            // The frame's contents are gone (also a back buffer drawn straight into); it is made
            // again on the next draw, and no screenshot reads the lost one.
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
            haveFrame_ = false;
            break;
        case SDL_RENDER_DEVICE_RESET:
            if (textures_) textures_->clear();
            if (labels_) labels_->clear();
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
            haveFrame_ = false;
            break;
        default:
            break;
    }
}

void SdlBackend::handleWindowEvent(App& app, const SDL_Event& e) {
    // Shown again, uncovered, resized: the window's pixels may be gone, even of a still frame.
    redrawWanted_ = true;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            updatePlacement();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!app.isPaused()) {
                app.pause();
                pausedByWindow_ = true;
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (pausedByWindow_) {
                app.resume();
                pausedByWindow_ = false;
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            app.requestQuit();
            break;
        default:
            break;
    }
}

}  // namespace eng
