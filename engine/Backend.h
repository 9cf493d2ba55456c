#pragma once
// What a backend does, and nothing more: start, hand over the frame's input (as calls on the
// App), draw a finished draw list, stop. Headless and window backends differ only here.
#include <functional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Types.h"

namespace eng {

class App;

struct BackendConfig {
    std::string title = "Wattsome";
    Size screenPixels{480, 800};  // the emulated phone screen
    bool vsync = true;
    // Pictures (asset names) the first frame will draw: a window backend decodes them while
    // its renderer opens. Only a matter of time: any picture loads when first drawn.
    std::vector<std::string> firstPictures;
    // Called once, right after the first frame's present has returned (a window backend; a
    // measure of the start hooks in here). Optional.
    std::function<void()> onFirstPresent;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Installs the backend's services into the App (audio, message box, text metrics).
    virtual bool start(App& app, const BackendConfig& config) = 0;
    // Optional first half of start(), for a caller with work of its own before its first frame
    // (building its scene): installs the services and the screen size as start() does, and
    // begins on helper threads what start() would wait for longest; start() then finishes.
    // False when the backend has no such half (or it failed): start() then does everything.
    virtual bool prepare(App& app, const BackendConfig& config) {
        (void)app;
        (void)config;
        return false;
    }
    // Feeds pending input and window events into the App (touches, keys, quit, background).
    virtual void pollEvents(App& app) = 0;
    virtual void draw(const DrawList& list) = 0;
    // Pictures (asset names) the game expects to draw soon: a window backend decodes them on a
    // helper thread meanwhile, so the frame that first shows them does not wait for their
    // files. Only a matter of time: any picture loads when first drawn.
    virtual void prefetch(const std::vector<std::string>& pictures) { (void)pictures; }
    // Pictures the game will draw soon for sure: besides decoding them ahead, a window backend
    // puts them into textures over the coming frames, a little each frame, and keeps them a
    // while, so that the frame that first shows them has nothing left to load.
    virtual void preload(const std::vector<std::string>& pictures) { prefetch(pictures); }
    // Writes the last drawn frame as PNG; false when the backend cannot.
    virtual bool screenshot(const std::string& path) {
        (void)path;
        return false;
    }
    virtual void stop() = 0;
    // Whether the frame loop should pace itself to real time (windows do, headless does not).
    virtual bool realTime() const { return false; }
};

}  // namespace eng
