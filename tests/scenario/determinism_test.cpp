// A scripted session on the headless backend, stepped at exactly 1/60 s with a fixed seed and a
// stopped clock, ends in the same state every time: played twice it gives the same dump, and the
// stable fields of that dump hash to the value recorded below.
//
// The hash covers only the dump's stable fields (stableState): no frame counts, game time or
// file paths. The only times in them, the reminders', come from the stopped clock.
//
// Re-recording: when the game's behaviour changes on purpose (a new timing, another record
// format, new stage files for stages 1 to 3 of package 1, other words in the language table,
// ...), this test fails and prints the new hash together with the stable fields it was taken
// from. Check that the change in those fields is the one intended, then copy the printed hash
// into kRecordedHash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/Dump.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/Services.h"
#include "tests/engine/TempFolder.h"

namespace {

constexpr uint64_t kRecordedHash = 0x410e073cba450f3f;

// World positions: the HUD's bottom row sits at oy + 111, lowered by 33.5 by the second fitting
// of a 480 x 800 screen; its undo button is 54 right of the centre, the hint button 160. The
// result screen goes on with a tap anywhere.
constexpr const char* kScript = R"(# A first launch: stage 1 starts by itself.
wait 3.5
dragcell 1 2 3 2
wait 3
tap 240 400
wait 2
# Stage 2 wants a double wire: lay a single one, take it back, then let a hint lay it.
dragcell 1 2 3 2
wait 0.2
tap 294 77.5
wait 0.2
dump AFTER_UNDO
tap 400 77.5
wait 3
tap 240 400
wait 2
# Stage 3 starts with double wires: step two of them down by pressing under them.
tapcell 2 1
wait 0.2
tapcell 2 2
wait 3
# The back key on the result screen opens the stage grid, then the package list, then the title.
key back
wait 1.5
key back
wait 1.5
key back
wait 1.5
)";

struct Outcome {
    std::string stable, full, afterUndo;
};

// The script, with the mid-run dump written into the run's own folder.
std::string scriptFor(const testing_support::TempFolder& work) {
    std::string script = kScript;
    const std::string mark = "AFTER_UNDO";
    script.replace(script.find(mark), mark.size(), work.file("after-undo.json"));
    return script;
}

Outcome play() {
    testing_support::TempFolder work;
    Options options;
    options.headless = true;
    options.assetsDir = WATTSOME_ASSETS_DIR;
    options.seed = 7;
    options.clock = 1'800'000'000;
    ScriptParse script = parseScript(scriptFor(work));
    EXPECT_EQ(script.errorLine, 0) << script.error;
    Session session(options, work.file("data"));
    std::string error;
    EXPECT_EQ(prepareDataDir(work.file("data")), "");
    EXPECT_TRUE(session.boot(error)) << error;
    EXPECT_EQ(runScript(session, script.commands, error), 0) << error;
    Outcome run{stableState(session.dumpSources()), dumpState(session.dumpSources()),
                testing_support::TempFolder::read(work.file("after-undo.json"))};
    session.shutdown();
    return run;
}

uint64_t fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex(uint64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Determinism, AScriptedSessionEndsInTheSameStateEveryTime) {
    eng::setLogEnabled(false);
    Outcome first = play();
    Outcome second = play();
    eng::setLogEnabled(true);

    // The session went where the script says, so the hash stands for a real game.
    EXPECT_TRUE(has(first.afterUndo, "\"wires\": []")) << first.afterUndo;
    EXPECT_TRUE(has(first.afterUndo, "\"stage\": 2")) << first.afterUndo;
    EXPECT_TRUE(has(first.stable, "\"windows_visible\": [\"UIFirstPage\"]")) << first.stable;
    // Stage 2 took a hint: two stars.
    EXPECT_TRUE(has(first.stable, "\"1\": [3, 2, 3, 0,")) << first.stable;
    EXPECT_TRUE(has(first.stable, "\"coins\": 15")) << first.stable;
    EXPECT_TRUE(has(first.stable, "\"PlayMapIndex\": 4")) << first.stable;
    EXPECT_TRUE(has(first.stable, "\"useHint\"")) << first.stable;

    EXPECT_EQ(first.full, second.full);
    EXPECT_EQ(hex(fnv1a(first.stable)), hex(kRecordedHash)) << "the stable fields were:\n"
                                                            << first.stable;
}

}  // namespace
