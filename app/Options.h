#pragma once
// The program's command line:
//   wattsome [--headless] [--data-dir DIR] [--assets DIR] [--size WxH] [--script FILE]
//            [--seed N] [--clock SECONDS] [--max-frames N]
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the default data folder
    std::string assetsDir;
    eng::Size screen{480, 800};
    std::string script;
    std::optional<uint32_t> seed;
    // A wall clock that stands still at these seconds since the epoch, so that a run repeats
    // exactly (reminder times, a stage's playing time); without it the system's clock runs.
    std::optional<std::time_t> clock;
    // A run that needs more frames than this stops with an error (0: no limit); scripted test
    // runs use it so a hang fails fast.
    uint64_t maxFrames = 0;
    bool help = false;
};

struct OptionsResult {
    Options options;
    std::string error;  // empty when the line was understood
};

OptionsResult parseOptions(const std::vector<std::string>& args, std::string defaultAssets);
std::string usageText();

// $XDG_DATA_HOME/wattsome, or ~/.local/share/wattsome; empty when neither can be found.
std::string defaultDataDir(const char* xdgDataHome, const char* home);
