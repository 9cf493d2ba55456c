#pragma once
// One run of the game: the data folder and its settings file, the backend (window or headless),
// the desktop stand-ins behind the host bridge and the plug-ins, the frame loop and the end of
// the run, which flushes the stored settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Dump.h"
#include "app/Options.h"
#include "engine/Backend.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopHost.h"

class Session {
  public:
    // dataDir must already be a writable folder (prepareDataDir).
    Session(Options options, std::string dataDir);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the backend and the game; false with a message when it cannot.
    bool boot(std::string& error);
    // One frame of 1/60 s: input, game step, drawing (paced to real time in a window).
    void frame();
    // One drawn frame that runs the game `steps` times 1/60 s, unpaced: for a frame loop that
    // the browser paces with its animation frames.
    void advance(int steps);
    // Frames until the run should end: quit asked for, or the frame limit reached.
    void runUntilQuit();
    bool quitRequested() const;
    bool frameLimitReached() const;
    // Flushes the stored settings and stops the backend; safe to call twice.
    void shutdown();

    eng::Backend& backend() { return *backend_; }
    DesktopHost& host() { return host_; }
    DesktopGameServices& games() { return games_; }
    DumpSources dumpSources() const;
    const std::string& dataDir() const { return dataDir_; }
    // A note for the player when the stored settings could not be read (kept aside).
    const std::string& settingsNote() const { return settingsNote_; }
    uint64_t frames() const { return frames_; }

  private:
    Options options_;
    std::string dataDir_;
    std::unique_ptr<eng::Backend> backend_;
    DesktopHost host_;
    DesktopGameServices games_;
    DesktopAds ads_;
    std::string settingsNote_;
    uint64_t frames_ = 0;
    bool running_ = false;
    double nextFrameAt_ = 0;  // seconds of the steady clock, for real-time pacing
};

// Makes the folder (and its parents) and checks that the game can write in it; an error text
// when it cannot.
std::string prepareDataDir(const std::string& dir);

// Runs a script's commands on a booted session. Returns 0, or 1 with a message naming the line.
// Each of its frames is `runFrame` when given (a caller that measures frames wraps
// Session::frame), Session::frame otherwise.
struct ScriptCommand;
int runScript(Session& session, const std::vector<ScriptCommand>& commands, std::string& error,
              const std::function<void()>& runFrame = {});
