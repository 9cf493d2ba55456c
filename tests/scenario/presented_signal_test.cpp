// The byte a measure of the start waits for: sent once the first frame's present has returned,
// and only by a run that presents one; a variable that names no open descriptor is ignored. The
// window opens while the scene is built, and the scene is laid out as a headless run lays it out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/PresentedSignal.h"
#include "app/Program.h"
#include "engine/Services.h"
#include "tests/engine/TempFolder.h"

namespace {

using testing_support::TempFolder;

class PresentedSignal : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogEnabled(false);
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        setenv("WATTSOME_PRESENTED_FD", std::to_string(fds[1]).c_str(), 1);
    }
    void TearDown() override {
        unsetenv("WATTSOME_PRESENTED_FD");
        close(fds[0]);
        // The game closes its end; closing it again here would hit some other descriptor.
        eng::setLogEnabled(true);
    }
    // A short run that dumps its state to `dump`.
    int run(bool headless, const std::string& dump = "dump.json") {
        const std::string script =
            work.write("one.script", "wait 0.05\ndump " + work.file(dump) + "\nquit\n");
        const std::string data = (work.path() / (headless ? "h" : "w")).string();
        std::vector<std::string> args = {"--data-dir", data, "--script", script};
        if (headless) args.insert(args.begin(), "--headless");
        std::ostringstream out, err;
        return runProgram(args, out, err);
    }
    // Everything the pipe held until the write end closed.
    std::string received() {
        std::string all;
        char buf[16];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) all.append(buf, size_t(n));
        return all;
    }

    int fds[2] = {-1, -1};
    TempFolder work;
};

TEST_F(PresentedSignal, AWindowedRunSendsOneByteAndClosesThePipe) {
    // SDL's dummy video driver with the software renderer loads no GL or EGL driver, whose own
    // allocations the sanitized build's leak check would report; the window's start and its
    // present are the same with any driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(run(false, "window.json"), kExitOk);
    EXPECT_EQ(received().size(), 1u);
    EXPECT_EQ(std::getenv("WATTSOME_PRESENTED_FD"), nullptr) << "not passed on to other programs";

    // Built before its window opened, the title is laid out with the window's fonts and screen.
    ASSERT_EQ(run(true, "headless.json"), kExitOk);
    const auto window = nlohmann::json::parse(TempFolder::read(work.file("window.json")));
    const auto headless = nlohmann::json::parse(TempFolder::read(work.file("headless.json")));
    EXPECT_EQ(window["windows_visible"], headless["windows_visible"]);
    EXPECT_EQ(window["visible_size"], headless["visible_size"]);
    EXPECT_FALSE(window["nodes"].empty());
    EXPECT_EQ(window["nodes"], headless["nodes"]);
}

TEST_F(PresentedSignal, ARunThatPresentsNothingClosesThePipeWithoutAByte) {
    ASSERT_EQ(run(true), kExitOk);
    EXPECT_EQ(received(), "");
}

TEST(PresentedSignalVariable, ValuesNamingNoOpenDescriptorAreIgnored) {
    eng::setLogEnabled(false);
    const int closed = dup(2);
    close(closed);
    for (const std::string& value :
         std::vector<std::string>{"", "abc", "1", "2", "-4", "7x", " 9", std::to_string(closed)}) {
        setenv("WATTSOME_PRESENTED_FD", value.c_str(), 1);
        EXPECT_FALSE(presentedSignalFromEnvironment()) << '"' << value << '"';
        EXPECT_EQ(std::getenv("WATTSOME_PRESENTED_FD"), nullptr);
    }
    unsetenv("WATTSOME_PRESENTED_FD");
    EXPECT_FALSE(presentedSignalFromEnvironment());
    eng::setLogEnabled(true);
}

}  // namespace
