// A helper thread moves off its starter's core when there is another it may run on, and keeps
// the cores it may run on as they were.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <thread>

#include "engine/backend/sdl/ThreadPlacement.h"

namespace {

using eng::sdl::currentCore;
using eng::sdl::leaveCore;

// The set is zeroed first because the result of pthread_getaffinity_np is not checked: should it
// fail, the set reads as no cores, and the callers' checks on count or first core catch that.
cpu_set_t allowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(pthread_self(), sizeof set, &set);
    return set;
}

// Gives the lowest core number in the set, or -1 for an empty one.
int firstCoreIn(const cpu_set_t& set) {
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) return c;
    return -1;
}

TEST(ThreadPlacement, AHelperLeavesItsStartersCoreAndMayRunEverywhereAgain) {
    // A new thread inherits the affinity of the thread that creates it, so this is also the set
    // each helper begins with.
    const cpu_set_t before = allowedCores();
    if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "this process may run on one core only";
    // Every run starts the helper from a core of its own choosing, the way the window does.
    for (int run = 0; run < 8; ++run) {
        const int starter = currentCore();
        ASSERT_GE(starter, 0);
        bool moved = false;
        int ranOn = -1;
        cpu_set_t after;
        std::thread helper([&] {
            moved = leaveCore(starter);
            ranOn = currentCore();
            after = allowedCores();
        });
        helper.join();
        EXPECT_TRUE(moved) << "run " << run << ", starter on core " << starter;
        EXPECT_TRUE(CPU_EQUAL(&after, &before)) << "run " << run;
        // Not compared with the starter's core: once the helper may run everywhere again, the
        // scheduler is free to put it back there.
        EXPECT_GE(ranOn, 0);
    }
}

TEST(ThreadPlacement, NothingMovesWithoutAnotherCoreToGoTo) {
    const cpu_set_t all = allowedCores();
    const int only = firstCoreIn(all);
    ASSERT_GE(only, 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(only, &one);
    // The lowest core number other than the one the helper is pinned to: 1 when that is core 0,
    // otherwise 0.
    int otherCore = -1;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (c != only) {
            otherCore = c;
            break;
        }
    struct Case {
        const char* what;
        int core;
    };
    const Case cases[] = {
        {"the core cannot be told", -1},
        {"past the last core there can be", CPU_SETSIZE},
        {"a core the thread may not run on", otherCore},
        {"the only core the thread may run on", only},
    };
    for (const Case& c : cases) {
        // Starts as true, so that only leaveCore can make it false.
        bool moved = true;
        int ranOn = -1;
        cpu_set_t after;
        std::thread helper([&] {
            // Pinned inside the helper, so the test's own thread keeps its full set for the next
            // case.
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            moved = leaveCore(c.core);
            ranOn = currentCore();
            after = allowedCores();
        });
        helper.join();
        EXPECT_FALSE(moved) << c.what;
        EXPECT_EQ(ranOn, only) << c.what;
        EXPECT_TRUE(CPU_EQUAL(&after, &one)) << c.what;
    }
}

}  // namespace
