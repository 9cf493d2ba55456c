#pragma once
// The application start: the social plug-in, the window, 60 frames a second, the 480 x 800
// design resolution with the no-border policy, the content scale, and the one scene.
#include "engine/Backend.h"
#include "engine/Types.h"

class AppDelegate {
  public:
    static constexpr double kAnimationInterval = 1.0 / 60;
    static constexpr eng::Size kDesignSize{480, 800};

    // Starts the backend (the window) when it has not been started, then runs HelloWorld; a
    // backend that can begin early (Backend::prepare) opens its window while the scene is built.
    // False when the backend could not start or the scene could not be made.
    bool applicationDidFinishLaunching(eng::Backend& backend, eng::BackendConfig config,
                                       bool backendStarted = false);
    // The frame loop stops in the background and starts again in the foreground; nothing else.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};

// The content scale factor for a screen of that many pixels high: the asset size class (small,
// medium or large, all 480 x 800 in this game) picked by the height, then the smaller of its
// height / 800 and width / 480.
float contentScaleForScreenHeight(float pixelsHigh);
