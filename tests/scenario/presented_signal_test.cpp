// The byte a measure of the start waits for: sent once the first frame's present has returned,
// and only by a run that presents one; a variable that names no open descriptor is ignored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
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
    int run(bool headless) {
        const std::string script = work.write("one.script", "wait 0.05\nquit\n");
        std::vector<std::string> args = {"--data-dir", (work.path() / "data").string(), "--script",
                                         script};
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
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(run(false), kExitOk);
    EXPECT_EQ(received().size(), 1u);
    EXPECT_EQ(std::getenv("WATTSOME_PRESENTED_FD"), nullptr) << "not passed on to other programs";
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
