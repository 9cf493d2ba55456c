#pragma once
// The state dump of scripted play, as one JSON document. Its field names are read by tests and
// tools outside the code: keep them stable, add new ones freely.
#include <string>
#include <vector>

#include "platform/desktop/CallRecord.h"

struct DumpSources {
    std::vector<CallRecord> hostCalls;
    std::vector<CallRecord> pluginCalls;
    std::vector<std::string> openedLinks;
    std::vector<std::string> achievements;
};

// The running game's state (empty fields when the game is not running).
std::string dumpState(const DumpSources& sources);
// Only the stable fields of the dump, in the same order and form: what a repeated run must
// reproduce exactly (no frame counts, game time or sound frames).
std::string stableState(const DumpSources& sources);
