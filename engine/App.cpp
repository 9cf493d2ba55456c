// The App: screen and visible area, the running scene, the frame loop's order and the services.
// Input dispatch is in AppInput.cpp, updates and actions in AppStep.cpp, the draw list in
// DrawListBuilder.cpp.
#include "engine/App.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace eng {

App& App::instance() {
    static App app;
    return app;
}

App::App()
    : audio_(std::make_unique<Audio>()),
      messageBox_(std::make_unique<MessageBox>()),
      metrics_(std::make_unique<TextMetrics>()) {
    updateVisibleArea();
}

// --- Screen ----------------------------------------------------------------------------------

void App::setDesignSize(Size design) {
    if (!(design.width > 0 && design.height > 0)) {
        log("setDesignSize: the design size must be positive; kept the old one");
        return;
    }
    design_ = design;
    updateVisibleArea();
    if (scene_) scene_->setContentSize(design_);
}

void App::setScreenSize(Size pixels) {
    if (!(pixels.width > 0 && pixels.height > 0)) {
        log("setScreenSize: the screen size must be positive; kept the old one");
        return;
    }
    screen_ = pixels;
    updateVisibleArea();
}

// No border: the design grows uniformly until it covers the screen; the longer side overflows
// and is cut, so one side of the visible area is always the design's own.
void App::updateVisibleArea() {
    float sx = screen_.width / design_.width, sy = screen_.height / design_.height;
    if (sx >= sy) {
        scale_ = sx;
        visibleSize_ = {design_.width, std::min(design_.height, screen_.height / sx)};
    } else {
        scale_ = sy;
        visibleSize_ = {std::min(design_.width, screen_.width / sy), design_.height};
    }
    visibleOrigin_ = {(design_.width - visibleSize_.width) * 0.5f,
                      (design_.height - visibleSize_.height) * 0.5f};
    // The three asset size classes are all 480 x 800, so the factor is min(800/800, 480/480).
    contentScale_ = 1;
}

Vec2 App::screenToWorld(Vec2 pixels) const {
    return {visibleOrigin_.x + pixels.x / scale_,
            visibleOrigin_.y + (screen_.height - pixels.y) / scale_};
}

// --- Scene and frame loop --------------------------------------------------------------------

void App::runScene(Ptr<Scene> scene) {
    if (scene) scene->setContentSize(design_);
    // The old list points into the old scene.
    drawList_.clear();
    drawList_.markChanged();
    scene_ = std::move(scene);
}

void App::step(double dt) {
    if (paused_) return;
    ++frames_;
    time_ += dt;
    deliverInput();
    runUpdatesAndSchedules(dt);
    runActions(dt);
    buildDrawList();
}

// --- Services --------------------------------------------------------------------------------

void App::setAudio(std::unique_ptr<Audio> a) {
    audio_ = a ? std::move(a) : std::make_unique<Audio>();
}

void App::setMessageBox(std::unique_ptr<MessageBox> m) {
    messageBox_ = m ? std::move(m) : std::make_unique<MessageBox>();
}

void App::setTextMetrics(std::unique_ptr<TextMetrics> m) {
    metrics_ = m ? std::move(m) : std::make_unique<TextMetrics>();
    ++metricsRevision_;
}

void App::reset() {
    Ptr<Scene> old = std::move(scene_);  // destroyed last, once the App is consistent again
    drawList_.clear();
    drawList_.markChanged();
    previousCommands_.clear();
    drawList_.currentClip.reset();
    drawList_.currentGlobalZ = 0;
    frames_ = 0;
    time_ = 0;
    paused_ = quit_ = false;
    queue_.clear();
    touch_.reset();
    nextTouchId_ = 1;
    claimed_.clear();
    design_ = {480, 800};
    screen_ = {480, 800};
    updateVisibleArea();
    title_ = "Wattsome";
    settings_ = Settings{};
    audio_ = std::make_unique<Audio>();
    messageBox_ = std::make_unique<MessageBox>();
    random_ = Random{};
    clock_ = Clock{};
    SpriteFrameCache::instance().clear();
    clearImageSizes();
}

}  // namespace eng
