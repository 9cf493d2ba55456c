// The program end to end: command line, data folder, scripts and their dumps, a second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/Program.h"
#include "board/rules/MapFile.h"
#include "engine/Services.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/Unprivileged.h"

namespace {

using testing_support::TempFolder;

// What one call of runProgram leaves behind: its return value and the text it wrote to the two
// streams it was given. Tests check the status first and print err when it is wrong, because the
// program says there what stopped it.
struct RunResult {
    int status;
    std::string out, err;
};

// Each test gets its own fixture object and so its own temporary folder, while the runs inside one
// test share data(). That is how a second run finds what the first one stored; a test that needs a
// first launch simply makes no earlier run.
class ScriptedPlay : public ::testing::Test {
  protected:
    // The log switch is global to the process, so TearDown turns it on again for the tests that
    // follow, even when an ASSERT ended this one early.
    void SetUp() override { eng::setLogEnabled(false); }
    void TearDown() override { eng::setLogEnabled(true); }

    // Runs the program inside the test process, with the script saved under a new number each time
    // (play-1.script, play-2.script), so that a later run does not overwrite an earlier script.
    // The extra options go after the fixed ones.
    RunResult run(const std::string& script, std::vector<std::string> extra = {}) {
        std::string file = work.write("play-" + std::to_string(++runs) + ".script", script);
        std::vector<std::string> args = {"--headless", "--data-dir", data(), "--script", file};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        int status = runProgram(args, out, err);
        return {status, out.str(), err.str()};
    }
    // Only names the folder and does not make it, which lets a test check that a refused script
    // left no data folder at all. Scripts and dumps are kept beside it in work, so they never show
    // up among the game's own files.
    std::string data() const { return (work.path() / "data").string(); }
    std::string path(const std::string& name) const { return work.file(name); }
    std::string read(const std::string& name) const { return TempFolder::read(path(name)); }

    // The "cells" of a dump as text, one "x,y,type" per cell, in the dump's order.
    static std::string cellsIn(const std::string& dump) {
        // Without a "cells" list both searches give npos, the loop never starts and the result is
        // empty, which cannot equal a stage that has cells.
        std::string out;
        size_t at = dump.find("\"cells\": [");
        // The first closing bracket after the heading ends the list, so a cell entry in the dump
        // must not hold an array of its own.
        size_t end = dump.find(']', at);
        for (size_t x = dump.find("{\"x\": ", at); x < end; x = dump.find("{\"x\": ", x + 1)) {
            int cx, cy, type;
            // The pattern fixes the spacing and the order of the keys in the dump: {"x": 4, "y":
            // 2, "type": 1 becomes "4,2,1 ". A change to the dump's format has to be made here
            // too.
            std::sscanf(dump.c_str() + x, "{\"x\": %d, \"y\": %d, \"type\": %d", &cx, &cy, &type);
            out += std::to_string(cx) + "," + std::to_string(cy) + "," + std::to_string(type) + " ";
        }
        return out;
    }
    // Gives the cells of a stage's map file in the same text form as cellsIn, so that a dump and a
    // file can be compared as strings.
    static std::string cellsOfStage(int package, int stage) {
        std::string text =
            TempFolder::read(std::string(WATTSOME_ASSETS_DIR) + "/map/" + std::to_string(package) +
                             "/" + std::to_string(stage) + ".map");
        std::vector<std::tuple<int, int, int>> cells;
        for (const auto& c : rules::parseMap(text).cells) cells.emplace_back(c.x, c.y, c.kind);
        // Tuples sort by x, then y, then kind, so (0,5) comes before (1,0). The comparison
        // therefore also demands that the dump lists its cells column by column.
        std::sort(cells.begin(), cells.end());
        std::string out;
        for (auto [x, y, k] : cells)
            out += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(k) + " ";
        return out;
    }
    // The dragcell lines that lay a stage's stored solution.
    static std::string solution(int package, int stage) {
        std::string text =
            TempFolder::read(std::string(WATTSOME_ASSETS_DIR) + "/map/" + std::to_string(package) +
                             "/" + std::to_string(stage) + ".map");
        std::string out;
        for (const auto& w : rules::parseMap(text).wires) {
            // A wire of type 100 is laid by one drag, and a wire of another type by the same drag
            // made twice. A type 100 wire from (0,0) to (2,0) gives the single line "dragcell 0 0
            // 2 0", followed by a short wait before the next drag.
            int times = w.type == 100 ? 1 : 2;
            for (int i = 0; i < times; ++i)
                out += "dragcell " + std::to_string(w.x1) + " " + std::to_string(w.y1) + " " +
                       std::to_string(w.x2) + " " + std::to_string(w.y2) + "\nwait 0.1\n";
        }
        return out;
    }

    TempFolder work;
    int runs = 0;
};

// The script taps nothing: on an empty data folder the board must open without the title's Play
// button.
TEST_F(ScriptedPlay, AFreshFolderStartsStageOneByItself) {
    RunResult r = run("# a first launch\nwait 3\ndump " + path("out.json") + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string dump = read("out.json");
    // The closing bracket is part of the searched text, so another visible window beside the
    // board's would fail the check.
    EXPECT_NE(dump.find("\"windows_visible\": [\"UIMainHud\"]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"package\": 1, \"stage\": 1, \"now_level\": 1"), std::string::npos);
    EXPECT_EQ(cellsIn(dump), cellsOfStage(1, 1));
    EXPECT_NE(dump.find("\"method\": \"fnNotification\""), std::string::npos);
    EXPECT_NE(dump.find("{\"plugin\": \"games\", \"call\": \"init\", \"args\": []}"),
              std::string::npos);
}

// The first run solves stage 1 and the second, on the same folder, starts at the title and taps
// Play. On a screen 800 high, h / 2.2 is 363.6, hence the tap at 364.
TEST_F(ScriptedPlay, ASecondRunResumesAfterTheStageSolvedInTheFirst) {
    RunResult first =
        run("wait 3.5\n" + solution(1, 1) + "wait 4\ndump " + path("first.json") + "\n");
    ASSERT_EQ(first.status, 0) << first.err;
    std::string dump = read("first.json");
    // The stored index already names the next stage once stage 1 is solved; the second run must
    // then open stage 2 from it.
    EXPECT_NE(dump.find("\"PlayMapIndex\": 2"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"1\": [3, 0,"), std::string::npos) << dump;

    // The title's Play button sits at (cx, oy + h / 2.2).
    RunResult second = run("wait 4.5\ntap 240 364\nwait 1.5\ndump " + path("second.json") + "\n");
    ASSERT_EQ(second.status, 0) << second.err;
    dump = read("second.json");
    EXPECT_NE(dump.find("\"package\": 1, \"stage\": 2, \"now_level\": 2"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\"windows_visible\": [\"UIMainHud\"]"), std::string::npos);
    EXPECT_EQ(cellsIn(dump), cellsOfStage(1, 2));
    EXPECT_NE(dump.find("\"1\": [3, 0,"), std::string::npos);
}

// The end of a run writes the stored settings only when the run changed them: a run that only
// looks at the title leaves the file as it was (the same file, not a copy put in its place: the
// game writes a new file with permissions of its own, so a mark in the file's permissions shows
// it was left alone); a run that solves a stage has it written before the program ends.
TEST_F(ScriptedPlay, TheSettingsAreWrittenAtTheEndOnlyWhenTheRunChangedThem) {
    namespace fs = std::filesystem;
    // About one frame long, so the run ends before a first launch has anything to store.
    RunResult first = run("wait 0.016\nquit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string settings = data() + "/settings.txt";
    EXPECT_FALSE(fs::exists(settings)) << "a first launch that changed nothing";

    ASSERT_EQ(run("wait 3.5\n" + solution(1, 1) + "wait 4\n").status, 0);
    const std::string before = TempFolder::read(settings);
    const fs::perms written = fs::status(settings).permissions();
    // Reading stays allowed, so the next run can still load its progress, yet the mode differs
    // from the one the game gives its files.
    const fs::perms marked = fs::perms::owner_read;
    // If the game wrote its files with this very mode, the mark would prove nothing, so the test
    // stops here.
    ASSERT_NE(written, marked);
    fs::permissions(settings, marked);
    RunResult still = run("wait 4.5\nkey back\nwait 1\nkey back\nwait 0.5\nquit\n");
    ASSERT_EQ(still.status, 0) << still.err;
    EXPECT_EQ(fs::status(settings).permissions(), marked);
    EXPECT_EQ(TempFolder::read(settings), before);

    ASSERT_EQ(run("wait 4.5\ntap 240 364\nwait 1.5\n" + solution(1, 2) + "wait 4\nquit\n").status,
              0);
    // The mark is gone because solving stage 2 put a new file in place of the marked one.
    EXPECT_EQ(fs::status(settings).permissions(), written);
    // A separate Settings object reads the file from disk, so the check does not lean on anything
    // the run held in memory.
    eng::Settings stored;
    stored.open(settings);
    EXPECT_EQ(stored.getInt("PlayMapIndex"), 3);
}

// The first run is there to give the folder some progress, because an empty folder would open the
// board and not the title where the back key asks its question.
TEST_F(ScriptedPlay, QuittingThroughTheQuestionEndsTheRunCleanly) {
    ASSERT_EQ(run("wait 3.5\n" + solution(1, 1) + "wait 4\n").status, 0);
    // Title again, the back key's question, then No at (cx - 100, cy - 150).
    RunResult r = run("wait 4.5\nkey back\ntap 140 250\nwait 1\ndump " + path("late.json") + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The dump stands after the tap in the script. Its absence shows that the answer ended the
    // program before the script was through, and still with status 0.
    EXPECT_FALSE(std::filesystem::exists(path("late.json")));
    std::string settings = TempFolder::read(data() + "/settings.txt");
    EXPECT_NE(settings.find("PlayMapIndex"), std::string::npos);
}

// Empty lines and comments count towards the number: the unknown command is the fourth line of the
// text, though only the second that holds a command.
TEST_F(ScriptedPlay, ABadLineStopsTheRunWithItsNumber) {
    RunResult r = run("wait 1\n\n# fine\nfly to the moon\ndump " + path("never.json") + "\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("unknown command 'fly'"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("never.json")));
    EXPECT_FALSE(std::filesystem::exists(data()));  // nothing ran, nothing was made

    for (const char* bad : {"wait -1", "wait x", "tap 1", "tapcell 9 0", "drag 1 2 3 4 0",
                            "key home", "dump", "reward 1.5", "quit now"}) {
        RunResult b = run(std::string("wait 0\n") + bad + "\n");
        EXPECT_EQ(b.status, 1) << bad;
        EXPECT_NE(b.err.find("line 2"), std::string::npos) << bad << ": " << b.err;
    }
}

// These lines are well formed and fail only when they are carried out, here a screenshot in a
// headless run and a dump to an impossible path. The error must still carry the line number.
TEST_F(ScriptedPlay, ACommandThatCannotRunStopsWithItsLine) {
    RunResult r = run("wait 0.1\nscreenshot " + path("shot.png") + "\nwait 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    // With a plain file of this name in the way, a-file/x.json cannot be created by any user.
    work.write("a-file", "x");
    RunResult d = run("wait 0.1\n\ndump " + path("a-file/x.json") + "\n");
    EXPECT_EQ(d.status, 1);
    EXPECT_NE(d.err.find("line 3: cannot write"), std::string::npos) << d.err;
}

TEST_F(ScriptedPlay, RewardsAndSignInDriveTheStandIns) {
    RunResult r = run("wait 3.5\nreward 1\nsignin\nwait 0.2\ndump " + path("d.json") + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string dump = read("d.json");
    // 20 to start, 5 for the video, 20 for the first sign-in.
    EXPECT_NE(dump.find("\"coins\": 45"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"achievements\": [\"Sign in\"]"), std::string::npos);
    // Signing in must also lead to a load request to the games plugin, not just to the coins.
    EXPECT_NE(dump.find("{\"plugin\": \"games\", \"call\": \"loadAllGameData\""),
              std::string::npos);
    EXPECT_NE(dump.find("{\"method\": \"fnGameAnalyticsResourceEventJNI\", \"args\": [1, "
                        "\"Coin\", 5, \"rewrard\", \"videoAd\"]}"),
              std::string::npos);
}

// Ten seconds of play need far more than 60 frames, so the limit is reached first. It has an exit
// status of its own, which tells a cut-off run from a finished one.
TEST_F(ScriptedPlay, FrameLimitStopsALongRun) {
    RunResult r = run("wait 10\n", {"--max-frames", "60"});
    EXPECT_EQ(r.status, kExitFrameLimit);
}

// Files of the data folder that cannot be read never end the game, and nothing overwrites them.
TEST_F(ScriptedPlay, UnreadableDataFilesDoNotStopTheGame) {
    // A folder stands where the game expects a file, so reading fails whatever the user's rights.
    // The folder inside it keeps it from being replaced or removed as if it were empty.
    std::filesystem::create_directories(data() + "/achievements.txt/inside");
    std::filesystem::create_directories(data() + "/cloud/UserData1/inside");
    RunResult r = run("wait 3.5\n" + solution(1, 1) + "wait 4\nsignin\nwait 1\ndump " +
                      path("out.json") + "\nquit\n");
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(read("out.json").find("\"UIGameResult\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(data() + "/achievements.txt/inside"));
    EXPECT_TRUE(std::filesystem::is_directory(data() + "/cloud/UserData1/inside"));
}

// A failed save is told to the player through the message box (recorded in the dump), once.
TEST_F(ScriptedPlay, AFailedSaveShowsOneMessageBox) {
    // A folder that is not empty blocks the temporary name the settings are written under, so
    // saving fails while the rest of the data folder works.
    std::filesystem::create_directories(data() + "/settings.txt.tmp/inside");
    RunResult r =
        run("wait 3.5\n" + solution(1, 1) + "wait 4\ndump " + path("out.json") + "\nquit\n");
    EXPECT_EQ(r.status, kExitOk) << r.err;
    const std::string dump = read("out.json");
    const size_t first = dump.find("Progress not saved");
    ASSERT_NE(first, std::string::npos) << dump;
    // Searching again from just past the first match must find nothing, which is what limits the
    // message to one.
    EXPECT_EQ(dump.find("Progress not saved", first + 1), std::string::npos);
}

// Settings that only cannot be opened may be whole: the run refuses to start, touching nothing.
TEST_F(ScriptedPlay, SettingsThatCannotBeOpenedRefuseTheStartAndTouchNothing) {
    namespace fs = std::filesystem;
    ASSERT_EQ(run("wait 3.5\n" + solution(1, 1) + "wait 4\nquit\n").status, kExitOk);
    const std::string settings = data() + "/settings.txt";
    const std::string before = TempFolder::read(settings);
    auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(data())) names.push_back(e.path());
        // Directory iteration has no fixed order, so the names are sorted to make the lists from
        // before and after comparable.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> files = listing();
    // No permissions at all stop an ordinary user, but not root, so the run below is made through
    // holdsUnprivileged. The script gets read permission for others so that it can still be opened
    // there.
    fs::permissions(settings, fs::perms::none);
    testing_support::openToOthers(work.path());
    testing_support::openToOthers(data(), true);
    const std::string script = work.write("start.script", "wait 1\nquit\n");
    fs::permissions(script, fs::perms::others_read, fs::perm_options::add);
    EXPECT_TRUE(testing_support::holdsUnprivileged([&] {
        std::ostringstream out, err;
        int status = runProgram({"--headless", "--data-dir", data(), "--script", script}, out, err);
        return status == kExitUsage && err.str().find("cannot be read") != std::string::npos &&
               err.str().find("settings.txt") != std::string::npos;
    }));
    // The owner needs read access back before the contents can be compared.
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TempFolder::read(settings), before);
    // Equal lists show that the refused start left no new file behind, not even a temporary one.
    EXPECT_EQ(listing(), files);
}

// Stands outside the fixture, so it switches the log off and on itself and passes its argument
// lists straight to runProgram.
TEST(CommandLine, BadOptionsAndFoldersGiveClearErrors) {
    eng::setLogEnabled(false);
    TempFolder work;
    std::string script = work.write("s.script", "wait 0\n");
    std::string file = work.write("a-file", "x");
    // The text in says must appear in the error output, and it also labels the case when its
    // status is wrong.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c :
         {Case{{"--size", "480"}, "--size"}, Case{{"--seed", "-3"}, "--seed"},
          Case{{"--clock", "soon"}, "--clock"}, Case{{"--bogus"}, "unknown option"},
          Case{{"--data-dir"}, "needs a value"}, Case{{"--headless"}, "needs --script"},
          Case{{"--headless", "--script", work.file("missing")}, "cannot read"},
          Case{{"--headless", "--script", work.path().string()}, "is a folder"},
          Case{{"--headless", "--script", script, "--data-dir", file}, "is a file"},
          Case{{"--headless", "--script", script, "--data-dir", work.file("d"), "--assets",
                work.file("none")},
               "assets"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runProgram(c.args, out, err), kExitUsage) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    // The case that gave this file as the data folder must not have written to it.
    EXPECT_EQ(TempFolder::read(file), "x");
    std::ostringstream out, err;
    // Help goes to the normal output with a good status, and needs neither a script nor a data
    // folder.
    EXPECT_EQ(runProgram({"--help"}, out, err), kExitOk);
    EXPECT_NE(out.str().find("usage: wattsome"), std::string::npos);
    eng::setLogEnabled(true);
}

}  // namespace
