// One frame's order (input, updates and schedules, actions, draw list) and how schedules and
// actions run: timing, what starts mid-frame, what leaves the scene, what stops itself.
#include <gtest/gtest.h>

#include "engine/Action.h"
#include "engine/App.h"
#include "tests/engine/Box.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Node;
using Log = std::vector<std::string>;
namespace act = eng::act;

class FrameLoop : public testing_support::RunningScene {
  protected:
    // The number of the frame being run, as seen from inside a callback. The first frame of a test
    // is 1.
    uint64_t frame() const { return eng::App::instance().frameCount(); }
};

class Ticker : public Node {
  public:
    // The log is kept as a plain pointer, so no frame may run this node once the log is gone.
    explicit Ticker(Log* log) : log_(log) { enableUpdate(); }
    void update(float) override { log_->push_back("update"); }
    void draw(eng::DrawList&, const eng::Affine&, uint8_t, eng::Color3B) override {
        log_->push_back("draw");
    }

  private:
    Log* log_;
};

TEST_F(FrameLoop, AFrameRunsInputThenUpdatesThenSchedulesThenActionsThenDraws) {
    Log log;
    auto t = std::make_shared<Ticker>(&log);
    scene->addChild(t);
    t->setContentSize({10, 10});
    auto l = std::make_shared<eng::TouchListener>();
    l->onBegan = [&](eng::Touch*) {
        log.push_back("touch");
        return false;
    };
    t->addTouchListener(l);
    t->schedule([&](float) { log.push_back("schedule"); }, "s");
    // The call takes no time, so the one-second delay is what keeps the endless loop from logging
    // "action" more than once in the single frame stepped here.
    t->runAction(
        act::forever(act::seq(act::call([&] { log.push_back("action"); }), act::delay(1))));
    eng::App::instance().injectTouch(eng::TouchPhase::Began, {1, 1});
    frames(1);
    EXPECT_EQ(log, (Log{"touch", "update", "schedule", "action", "draw"}));
}

TEST_F(FrameLoop, AHalfSecondOnceScheduleRunsOnFrameThirty) {
    auto n = scene->add(Node::create());
    std::vector<uint64_t> ran;
    float since = 0;
    n->scheduleOnce(
        [&](float dt) {
            ran.push_back(frame());
            since = dt;
        },
        0.5f, "once");
    // Thirty frames make half a second, so after 29 the schedule is still waiting. The 31 frames
    // that follow reach frame 60, where a schedule that wrongly repeated would show a second run.
    frames(29);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(n->isScheduled("once"));
    frames(31);
    EXPECT_EQ(ran, (std::vector<uint64_t>{30}));
    // The callback gets the whole time waited, not the length of the last frame.
    EXPECT_NEAR(since, 0.5, 1e-4);
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(FrameLoop, IntervalSchedulesCarryTheRemainder) {
    auto n = scene->add(Node::create());
    std::vector<uint64_t> ran;
    n->schedule([&](float) { ran.push_back(frame()); }, "tick", 0.25f);
    frames(60);
    // A quarter second is 15 frames. If the time left over after a run were thrown away, small
    // rounding errors could push later runs off these frames.
    EXPECT_EQ(ran, (std::vector<uint64_t>{15, 30, 45, 60}));
}

TEST_F(FrameLoop, EveryFrameScheduleGetsTheFrameTime) {
    auto n = scene->add(Node::create());
    std::vector<float> dts;
    n->schedule([&](float dt) { dts.push_back(dt); }, "each");
    frames(3);
    ASSERT_EQ(dts.size(), 3u);
    for (float dt : dts) EXPECT_FLOAT_EQ(dt, static_cast<float>(eng::App::kFrame));
}

TEST_F(FrameLoop, WhatStartsDuringAFrameFirstRunsOnTheNext) {
    auto n = scene->add(Node::create());
    std::vector<uint64_t> scheduled, acted;
    // With a delay of 0 the starter runs once, on frame 1. What it starts must wait: the schedule
    // runs on frames 2 and 3, the action only on 2.
    n->scheduleOnce(
        [&](float) {
            n->schedule([&](float) { scheduled.push_back(frame()); }, "late");
            n->runAction(act::call([&] { acted.push_back(frame()); }));
        },
        0, "starter");
    frames(3);
    EXPECT_EQ(scheduled, (std::vector<uint64_t>{2, 3}));
    EXPECT_EQ(acted, (std::vector<uint64_t>{2}));
}

TEST_F(FrameLoop, ActionStartedFromATouchWaitsForTheNextFrame) {
    auto n = scene->add(testing_support::Box::create("n"));
    std::vector<uint64_t> acted;
    auto l = std::make_shared<eng::TouchListener>();
    l->onBegan = [&](eng::Touch*) {
        n->runAction(act::call([&] { acted.push_back(frame()); }));
        return false;
    };
    n->addTouchListener(l);
    // touch() steps a frame itself. Input comes before actions in a frame, so without a rule for
    // new actions this one would already run in frame 1.
    touch(eng::TouchPhase::Began, {1, 1});  // frame 1
    EXPECT_TRUE(acted.empty());
    frames(1);
    EXPECT_EQ(acted, (std::vector<uint64_t>{2}));
}

TEST_F(FrameLoop, SchedulesCanStopOrReplaceThemselves) {
    auto n = scene->add(Node::create());
    int a = 0, b = 0, c = 0;
    n->schedule(
        [&](float) {
            // Stops its own key from inside its own callback on the second run, so the other three
            // frames must not count.
            if (++a == 2) n->unschedule("a");
        },
        "a");
    n->schedule(
        [&](float) {
            ++b;
            // Scheduling under a key in use replaces the old entry. The new callback starts on the
            // next frame, so of five frames the first goes to b and the other four to c. The old
            // callback is still running at this moment.
            n->schedule([&](float) { ++c; }, "b");  // replaces the running one
        },
        "b");
    frames(5);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 4);
    n->unscheduleAll();
    frames(1);
    EXPECT_EQ(c, 4);
}

TEST_F(FrameLoop, OffSceneNodesKeepTheirActionsAndSchedulesPaused) {
    auto n = Node::create();
    scene->addChild(n);
    int acted = 0, scheduled = 0;
    // The delay lasts exactly one frame, so each frame in the scene adds one to acted.
    n->runAction(act::forever(
        act::seq(act::delay(static_cast<float>(eng::App::kFrame)), act::call([&] { ++acted; }))));
    n->schedule([&](float) { ++scheduled; }, "s");
    frames(2);
    // The local pointer keeps the node alive while it is off the scene. The five frames without it
    // add nothing, and after it returns both counts go on from 2 to 3, so nothing was lost or
    // restarted.
    n->removeFromParent();
    frames(5);
    EXPECT_EQ(acted, 2);
    EXPECT_EQ(scheduled, 2);
    scene->addChild(n);
    frames(1);
    EXPECT_EQ(acted, 3);
    EXPECT_EQ(scheduled, 3);
}

TEST_F(FrameLoop, HiddenNodesStillRunTheirActions) {
    auto n = scene->add(Node::create());
    n->setVisible(false);
    n->runAction(act::moveBy(0.5f, {30, 0}));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameLoop, ANodeRemovedDuringTheFrameGetsNoMoreSteps) {
    auto n = Node::create();
    scene->addChild(n);
    int second = 0;
    // Both actions are due in the same frame. The first takes the node out of the scene, and the
    // second must then be skipped although its turn was already coming.
    n->runAction(act::call([&] { n->removeFromParent(); }));
    n->runAction(act::call([&] { ++second; }));
    frames(1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(n->getParent(), nullptr);
}

TEST_F(FrameLoop, ANodeMayBeDestroyedByItsOwnAction) {
    std::weak_ptr<Node> weak;
    {
        // The block drops the local pointer, leaving no strong one in the test. The node then dies
        // when its action removes it, about 6 frames in, while that action is still being stepped.
        auto n = Node::create();
        weak = n;
        scene->addChild(n);
        n->runAction(act::seq(act::delay(0.1f), act::removeSelf()));
    }
    frames(10);
    EXPECT_TRUE(weak.expired());
}

TEST_F(FrameLoop, StoppingActionsFromWithinAnAction) {
    auto n = scene->add(Node::create());
    n->runAction(act::moveBy(1, {100, 0}))->setTag(5);
    EXPECT_NE(n->getActionByTag(5), nullptr);
    // This action stops itself along with the move. Both are counted as running before any frame
    // has been stepped.
    n->runAction(act::call([&] { n->stopAllActions(); }));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    frames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getActionByTag(5), nullptr);
    // Read only after the frame, since the move may have taken a step before it was stopped.
    float x = n->getPositionX();
    frames(5);
    EXPECT_EQ(n->getPositionX(), x);
}

TEST_F(FrameLoop, StopByTagStopsOneAction) {
    auto n = scene->add(Node::create());
    n->runAction(act::moveBy(1, {60, 0}))->setTag(1);
    n->runAction(act::fadeTo(1, 55))->setTag(2);
    frames(30);
    // Halfway through its second the move has covered 60 / 2 = 30 and must stay there, while the
    // fade runs on to its end at frame 60.
    n->stopActionByTag(1);
    EXPECT_EQ(n->getActionByTag(1), nullptr);
    EXPECT_NE(n->getActionByTag(2), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(n->getOpacity(), 55);
}

}  // namespace
