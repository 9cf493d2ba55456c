#pragma once
// The whole game in its window (SDL's offscreen driver, the backend's accelerated renderer, the
// dummy sound driver), booted as the program boots it, in a data folder of its own with stored
// settings written beforehand, and driven by script lines. For benchmarks of real screens.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/Script.h"
#include "app/Session.h"
#include "engine/App.h"
#include "engine/Services.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace bench_support {

// Process CPU seconds: every thread, the renderer's rasteriser threads too.
inline double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// CPU seconds of the calling thread: the game's own thread.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

inline double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// A stored-settings file: "PlayPackageIndex 1" style lines of int values.
inline std::string settingsFile(const std::vector<std::pair<std::string, int>>& ints) {
    std::string text = "wattsome-settings\t1\n";
    for (const auto& [key, value] : ints) text += "i\t" + key + "\t" + std::to_string(value) + "\n";
    return text + "end\t" + std::to_string(ints.size()) + "\n";
}

class GameWindow {
  public:
    explicit GameWindow(const std::string& settings) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::setLogEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("wattsome-bench-game-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "settings.txt") << settings;
        Options options;
        options.assetsDir = WATTSOME_ASSETS_DIR;
        options.seed = 1;
        session_ = std::make_unique<Session>(options, dir_.string());
        std::string error;
        booted_ = session_->boot(error);
        window_ = dynamic_cast<eng::SdlBackend*>(&session_->backend());
    }
    ~GameWindow() {
        session_.reset();
        eng::setLogEnabled(true);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return booted_ && window_ && window_->rendererName() != "software"; }
    eng::SdlBackend& window() { return *window_; }
    Session& session() { return *session_; }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Runs script lines, each frame by `runFrame` when given; false when one is malformed or
    // fails.
    bool play(const std::string& lines, const std::function<void()>& runFrame = {}) {
        ScriptParse parsed = parseScript(lines);
        if (parsed.errorLine) return false;
        std::string error;
        return runScript(*session_, parsed.commands, error, runFrame) == 0;
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<Session> session_;
    eng::SdlBackend* window_ = nullptr;
    bool booted_ = false;
};

}  // namespace bench_support
