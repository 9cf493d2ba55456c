// When actions fire, frame by frame at 60 frames per second: waits, sequences, parallel groups
// and repeats hand on their leftover time, so loops keep their phase.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "tests/engine/RunningScene.h"

namespace {

using namespace eng;

// Records the frame of every call() it hands out.
struct Marks {
    std::vector<uint64_t> frames;
    ActionPtr mark() {
        return act::call([this] { frames.push_back(App::instance().frameCount()); });
    }
};

struct TimingCase {
    std::string name;
    std::function<ActionPtr(Marks&)> make;
    int run;                         // frames to step
    std::vector<uint64_t> expected;  // frames of the marks
    bool doneAtEnd;                  // the action has finished (and was removed) by then
};

// Frames on which a loop of `period` seconds fires, up to `last`.
std::vector<uint64_t> loopFrames(double period, int last) {
    std::vector<uint64_t> out;
    for (int k = 1;; ++k) {
        auto f = static_cast<uint64_t>(std::ceil(k * period * 60 - 1e-3));
        if (f > static_cast<uint64_t>(last)) return out;
        out.push_back(f);
    }
}

const TimingCase kCases[] = {
    {"HalfSecondWaitThenCallOnFrame30",
     [](Marks& m) { return act::seq(act::delay(0.5f), m.mark()); },
     40,
     {30},
     true},
    {"SequenceLastsTheSumOfItsParts",
     [](Marks& m) {
         return act::seq(act::delay(0.2f), m.mark(), act::delay(0.4f), m.mark(), act::delay(0.4f),
                         m.mark());
     },
     70,
     {12, 36, 60},
     true},
    {"CallsAtTheStartRunOnTheFirstFrame",
     [](Marks& m) { return act::seq(m.mark(), m.mark(), act::delay(0.1f), m.mark()); },
     10,
     {1, 1, 6},
     true},
    // 0.025 s is a frame and a half: without the carried half frame the second wait would
    // end on frame 4.
    {"LeftoverTimeCarriesIntoTheNextPart",
     [](Marks& m) { return act::seq(act::delay(0.025f), m.mark(), act::delay(0.025f), m.mark()); },
     10,
     {2, 3},
     true},
    {"ParallelGroupLastsItsLongestPart",
     [](Marks& m) {
         return act::seq(act::spawn(act::seq(act::delay(0.2f), m.mark()),
                                    act::seq(act::delay(0.5f), m.mark()), act::delay(0.3f)),
                         m.mark());
     },
     40,
     {12, 30, 30},
     true},
    {"RepeatRunsItsBodyThreeTimes",
     [](Marks& m) { return act::repeat(act::seq(act::delay(0.1f), m.mark()), 3); },
     30,
     {6, 12, 18},
     true},
    {"ForeverKeepsItsPhaseOverAThousandFrames",
     [](Marks& m) { return act::forever(act::seq(act::delay(0.025f), m.mark())); }, 1000,
     loopFrames(0.025, 1000), false},
    {"ForeverOfAnExactPeriod",
     [](Marks& m) { return act::forever(act::seq(act::delay(0.25f), m.mark())); }, 1000,
     loopFrames(0.25, 1000), false},
    // A body that takes no time is refused at once instead of spinning for ever.
    {"ForeverWithoutTimeIsAnErrorNotAHang",
     [](Marks& m) { return act::forever(m.mark()); },
     3,
     {},
     true},
    {"RepeatWithoutTimeIsAnError",
     [](Marks& m) { return act::repeat(act::seq(m.mark(), act::delay(0)), 3); },
     3,
     {},
     true},
};

class ActionTiming : public testing_support::RunningScene,
                     public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, FiresOnItsFrames) {
    const TimingCase& c = GetParam();
    Marks marks;
    Node* node = scene->add(Node::create());
    node->runAction(c.make(marks));
    frames(c.run);
    EXPECT_EQ(marks.frames, c.expected);
    EXPECT_EQ(node->getNumberOfRunningActions(), c.doneAtEnd ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionTiming, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(ActionDuration, SumsLongestAndRepeats) {
    using namespace act;
    EXPECT_NEAR(seq(delay(0.2f), delay(0.4f), show())->duration(), 0.6, 1e-6);
    EXPECT_NEAR(spawn(delay(0.2f), delay(0.7f))->duration(), 0.7, 1e-6);
    EXPECT_NEAR(repeat(delay(0.5f), 3)->duration(), 1.5, 1e-6);
    EXPECT_TRUE(std::isinf(forever(delay(0.5f))->duration()));
}

}  // namespace
