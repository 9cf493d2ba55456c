#pragma once
// The headless backend, in full:
//  - start: installs recording audio and message box and the real TrueType text metrics;
//  - pollEvents: nothing (scripts and tests inject input straight into the App);
//  - draw: keeps the number of commands of the last frame;
//  - stop: nothing.
// Frames run as fast as the caller steps them.
#include "engine/Backend.h"

namespace eng {

class HeadlessBackend : public Backend {
  public:
    bool start(App& app, const BackendConfig& config) override;
    void pollEvents(App& app) override { (void)app; }
    void draw(const DrawList& list) override { lastCommands_ = list.size(); }
    void stop() override {}
    size_t lastCommandCount() const { return lastCommands_; }

  private:
    size_t lastCommands_ = 0;
};

}  // namespace eng
