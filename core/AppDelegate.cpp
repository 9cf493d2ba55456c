/*
 * Starts the game and pauses or resumes it as the application leaves or returns to the foreground.
 * The start has three routes: a backend that is already running, one prepared early and started
 * once the scene is built, and one started before the scene.
 */
#include "core/AppDelegate.h"

#include <algorithm>

#include "core/HelloWorld.h"
#include "engine/App.h"
#include "platform/AdPlugins.h"
#include "ui/UIFirstPage.h"

namespace {
struct SizeClass {
    eng::Size size;
};
constexpr SizeClass kSmall{{480, 800}}, kMedium{{480, 800}}, kLarge{{480, 800}};
}  // namespace

float contentScaleForScreenHeight(float pixelsHigh) {
    // The larger limit is tested first. A height of 900 picks kLarge, and the scale is then
    // min(800 / 800, 480 / 480) = 1.
    const SizeClass& c = pixelsHigh > kMedium.size.height  ? kLarge
                         : pixelsHigh > kSmall.size.height ? kMedium
                                                           : kSmall;
    return std::min(c.size.height / AppDelegate::kDesignSize.height,
                    c.size.width / AppDelegate::kDesignSize.width);
}

bool AppDelegate::applicationDidFinishLaunching(eng::Backend& backend, eng::BackendConfig config,
                                                bool backendStarted) {
    eng::App& app = eng::App::instance();
    SocialPlugin::init();
    app.setTitle("Wattsome");
    bool prepared = false;
    if (!backendStarted) {
        config.title = "Wattsome";
        config.firstPictures = UIFirstPage::firstFramePictures();
        // A window loads its graphics driver while the scene is built (a good part of a start).
        prepared = backend.prepare(app, config);
        if (!prepared && !backend.start(app, config)) return false;
    }
    app.setDesignSize(kDesignSize);
    float scale = contentScaleForScreenHeight(app.screenSize().height);
    // The computed scale is only compared and logged here, not set.
    if (scale != app.contentScaleFactor())
        eng::log("content scale " + std::to_string(scale) + " differs from the engine's");
    auto scene = HelloWorld::createScene();
    if (!scene) return false;
    // A prepared backend is started only now that its scene exists; on the other routes it is
    // already running.
    if (prepared && !backend.start(app, config)) return false;
    app.runScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::App::instance().pause();
}
void AppDelegate::applicationWillEnterForeground() {
    eng::App::instance().resume();
}
