// What actions do to their node: start values, halfway values, exact end values, eases, jumps,
// frame animations, and stopping or removing a node from inside its own callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "tests/engine/RunningScene.h"

namespace {

using namespace eng;

// Steps an action by hand on a node of its own, with no App involved.
struct Driven {
    // The node is kept here because the action is handed only a raw pointer to it, which has to
    // stay valid for every later step.
    Ptr<Node> node = Node::create();
    ActionPtr action;
    // The order matters: prepare runs before start, so whatever it sets on the node is what the
    // action finds as its start value. A prepare that ran later would change a move or fade
    // already under way.
    explicit Driven(ActionPtr a, const std::function<void(Node&)>& prepare = {}) {
        if (prepare) prepare(*node);
        action = std::move(a);
        action->start(node.get());
    }
    void advance(double seconds) { action->step(seconds); }
};

struct ValueCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    std::string name;
    std::function<void(Node&)> prepare;
    std::function<ActionPtr()> make;  // lasts 1 s
    std::function<float(const Node&)> read;
    // Expected readings after 0.5 s and after 1 s. The first is compared with a tolerance, the
    // second exactly.
    float half, end;
};

// These small readers give every property the same signature, so one table can check them all.
// Opacity and colour channels widen to float here.
float opacity(const Node& n) {
    return n.getOpacity();
}
float red(const Node& n) {
    return n.getColor().r;
}
float green(const Node& n) {
    return n.getColor().g;
}
float x(const Node& n) {
    return n.getPositionX();
}
float y(const Node& n) {
    return n.getPositionY();
}
float scaleX(const Node& n) {
    return n.getScaleX();
}
float scaleY(const Node& n) {
    return n.getScaleY();
}
float rotation(const Node& n) {
    return n.getRotation();
}

// Halfway is the mean of start and end. Fading in from 55 to 255 passes 155, and tinting green
// from 255 to 49 passes 152. For relative actions the end is the start plus the amount: 90 turned
// by -360 ends at -270 and passes -90.
const ValueCase kValues[] = {
    {"FadeInFromTheOpacityAtStart", [](Node& n) { n.setOpacity(55); },
     [] { return act::fadeIn(1); }, opacity, 155, 255},
    {"FadeOut", {}, [] { return act::fadeOut(1); }, opacity, 128, 0},
    {"FadeTo", [](Node& n) { n.setOpacity(0); }, [] { return act::fadeTo(1, 100); }, opacity, 50,
     100},
    {"TintToRed", {}, [] { return act::tintTo(1, 255, 49, 88); }, green, 152, 49},
    {"TintFromTheColourAtStart",
     [](Node& n) {
         n.setColor({100, 100, 100});
     },
     [] { return act::tintTo(1, 255, 255, 255); }, red, 178, 255},
    {"MoveTo", [](Node& n) { n.setPosition(10, 20); },
     [] {
         return act::moveTo(1, {110, 0});
     },
     x, 60, 110},
    {"MoveByFromThePositionAtStart", [](Node& n) { n.setPosition(10, 20); },
     [] {
         return act::moveBy(1, {0, 200});
     },
     y, 120, 220},
    {"ScaleToBothAxes", {}, [] { return act::scaleTo(1, 3); }, scaleY, 2, 3},
    {"ScaleToEachAxis", {}, [] { return act::scaleTo(1, 0.5f, 2); }, scaleX, 0.75f, 0.5f},
    {"ScaleBy", [](Node& n) { n.setScale(2); }, [] { return act::scaleBy(1, 0.5f); }, scaleY, 1.5f,
     1},
    // No shortest way round: from 0 to 180 and on to 360 turns twice half a circle.
    {"RotateToGoesStraight",
     {},
     [] { return act::seq(act::rotateTo(0.5f, 180), act::rotateTo(0.5f, 360)); },
     rotation,
     180,
     360},
    {"RotateByAdds", [](Node& n) { n.setRotation(90); }, [] { return act::rotateBy(1, -360); },
     rotation, -90, -270},
};

class ActionValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ActionValues, HalfwayAndExactEnd) {
    const ValueCase& c = GetParam();
    Driven d(c.make(), c.prepare);
    d.advance(0.5);
    // A whole unit of tolerance, because opacity and colour are whole numbers: fading out from 255
    // passes 127.5, which the node can hold only as 127 or 128.
    EXPECT_NEAR(c.read(*d.node), c.half, 1.0f) << "halfway";
    d.advance(0.5);
    EXPECT_TRUE(d.action->isDone());
    // No tolerance here: the last step has to land on the target itself, not on a sum of small
    // changes that comes close to it.
    EXPECT_EQ(c.read(*d.node), c.end) << "end";
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionValues, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return info.param.name; });

// Eases on a move from x = 0 to x = 1 over 1 s.
struct EaseCase {
    std::string name;
    std::function<ActionPtr(ActionPtr)> ease;
    double at;
    float expected;
};

// With rate 2, easing in gives 0.5 * 0.5 = 0.25 and easing out the mirror image, 1 - 0.25 = 0.75.
// The sine curve at a quarter is (1 - cos(45 degrees)) / 2 = 0.146447. The two back curves mirror
// each other as well, so 1.0890 at two thirds is 1 - (-0.0890), the value at one third taken from
// 1.
const EaseCase kEases[] = {
    {"EaseInSquares", [](ActionPtr a) { return act::easeIn(std::move(a), 2); }, 0.5, 0.25f},
    {"EaseOutSquares", [](ActionPtr a) { return act::easeOut(std::move(a), 2); }, 0.5, 0.75f},
    {"EaseInCubes", [](ActionPtr a) { return act::easeIn(std::move(a), 3); }, 0.5, 0.125f},
    {"SineInOutHalfway", [](ActionPtr a) { return act::sineInOut(std::move(a)); }, 0.5, 0.5f},
    {"SineInOutQuarter", [](ActionPtr a) { return act::sineInOut(std::move(a)); }, 0.25, 0.146447f},
    {"BackOutPastTheEndAtTwoThirds", [](ActionPtr a) { return act::backOut(std::move(a)); },
     2.0 / 3, 1.0890f},
    {"BackInBelowTheStartAtAThird", [](ActionPtr a) { return act::backIn(std::move(a)); }, 1.0 / 3,
     -0.0890f},
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, ShapeTheProgressAndLandOnTheEnd) {
    const EaseCase& c = GetParam();
    // The move is one unit long, so the node's x is the eased progress itself and can be compared
    // with the curve directly.
    Driven d(c.ease(act::moveTo(1, {1, 0})));
    d.advance(c.at);
    EXPECT_NEAR(d.node->getPositionX(), c.expected, 1e-3);
    d.advance(1 - c.at);
    EXPECT_EQ(d.node->getPositionX(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Eases, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return info.param.name; });

TEST(Eases, BackOutOvershootsThenSettlesBackInDipsFirst) {
    for (bool out : {true, false}) {
        Driven d(out ? act::backOut(act::scaleTo(1, 1)) : act::backIn(act::scaleTo(1, 1)),
                 [](Node& n) { n.setScale(0); });
        // Both extremes begin at the start scale of 0. So lo staying 0 means that the curve never
        // dipped below its start, and hi ending at 1 that it never passed its end.
        float lo = 0, hi = 0;
        for (int f = 0; f < 60; ++f) {
            d.advance(1.0 / 60);
            lo = std::min(lo, d.node->getScale());
            hi = std::max(hi, d.node->getScale());
        }
        if (out) {
            EXPECT_GT(hi, 1.05f);
            EXPECT_EQ(lo, 0.0f);
        } else {
            EXPECT_LT(lo, -0.05f);
            EXPECT_EQ(hi, 1.0f);
        }
        // Sixty steps of 1/60 may add up to slightly more or less than 1 in floating point, and
        // the scale still has to end on exactly 1.
        EXPECT_EQ(d.node->getScale(), 1.0f);
    }
}

// A sequence handed to an ease keeps its plain timing: one step of 0.5 s uses up the delay and
// runs the hide behind it. This test has no fixture to restore the log, so it turns it back on
// itself.
TEST(Eases, SomethingWithoutProgressRunsUneased) {
    setLogEnabled(false);
    Driven d(act::backOut(act::seq(act::delay(0.5f), act::hide())));
    d.advance(0.5);
    EXPECT_FALSE(d.node->isVisible());
    setLogEnabled(true);
}

// The height of a hop is added to the straight path and peaks halfway: 40 + 20 = 60 at 0.35 s of
// 0.7 s. With two hops in 1 s each takes 0.5 s, so the first peak, 5 + 10 = 15, comes at 0.25 s,
// when x has covered a quarter of the way.
TEST(Jumps, ExactHeightInTheMiddleOfAHopAndExactEnd) {
    // One hop back to its own place, as bulbs bounce.
    Driven one(act::jumpTo(0.7f, {30, 40}, 20, 1), [](Node& n) { n.setPosition(30, 40); });
    one.advance(0.35);
    EXPECT_EQ(one.node->getPosition(), (Vec2{30, 60}));
    one.advance(0.35);
    EXPECT_EQ(one.node->getPosition(), (Vec2{30, 40}));

    Driven two(act::jumpBy(1, {100, 0}, 10, 2), [](Node& n) { n.setPosition(0, 5); });
    two.advance(0.25);
    EXPECT_NEAR(two.node->getPositionX(), 25, 1e-4);
    EXPECT_FLOAT_EQ(two.node->getPositionY(), 15);
    two.advance(0.25);
    EXPECT_NEAR(two.node->getPositionY(), 5, 1e-4);  // where the hops meet
    two.advance(0.5);
    EXPECT_EQ(two.node->getPosition(), (Vec2{100, 5}));
}

TEST(Instants, ShowHidePlace) {
    Driven d(act::seq(act::hide(), act::place({7, 8})));
    // A step of no time is enough: actions without duration run one after another within the same
    // step.
    d.advance(0);
    EXPECT_FALSE(d.node->isVisible());
    EXPECT_EQ(d.node->getPosition(), (Vec2{7, 8}));
    Driven s(act::show(), [](Node& n) { n.setVisible(false); });
    s.advance(0);
    EXPECT_TRUE(s.node->isVisible());
}

class Animate : public testing_support::RunningScene {
  protected:
    // The base goes first, since it creates the scene and points the App's assets at the folder
    // that picture() writes to. Three pictures of 0.1 s each make an animation of 0.3 s, or 18
    // frames.
    void SetUp() override {
        RunningScene::SetUp();
        for (const char* f : {"still.png", "f1.png", "f2.png", "f3.png"}) picture(f, 8, 8);
        sprite = scene->add(Sprite::create("still.png"));
        animation = Animation::createFromFiles({"f1.png", "f2.png", "f3.png"}, 0.1f);
    }
    Sprite* sprite = nullptr;
    std::shared_ptr<Animation> animation;
};

TEST_F(Animate, ShowsEachFrameInTurnThenTheOriginalPicture) {
    sprite->runAction(act::animate(animation));
    std::vector<std::string> shown;
    for (int f = 0; f < 20; ++f) {
        frames(1);
        // Only changes are recorded, so the 20 frames shrink to one entry for each picture in the
        // order shown. They reach just past the animation's 18 frames, far enough to see the
        // original come back.
        if (shown.empty() || shown.back() != sprite->getTexture())
            shown.push_back(sprite->getTexture());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f3.png", "still.png"}));
}

TEST_F(Animate, FrameChangesFallOnFrameBoundaries) {
    sprite->runAction(act::animate(animation));
    frames(5);
    EXPECT_EQ(sprite->getTexture(), "f1.png");
    frames(1);  // 0.1 s
    EXPECT_EQ(sprite->getTexture(), "f2.png");
    frames(12);  // 0.3 s: the end
    EXPECT_EQ(sprite->getTexture(), "still.png");
}

TEST_F(Animate, KeepsTheLastFrameWhenAsked) {
    animation->restoreOriginalFrame = false;
    sprite->runAction(act::animate(animation));
    frames(30);
    EXPECT_EQ(sprite->getTexture(), "f3.png");
}

// The sequence must get past an animation that has nothing to draw on: by frame 18, when its 0.3 s
// are over, the hide behind it has run.
TEST_F(Animate, OnANodeThatIsNoSpriteDoesNothing) {
    Node* plain = scene->add(Node::create());
    plain->runAction(act::seq(act::animate(animation), act::hide()));
    frames(18);
    EXPECT_FALSE(plain->isVisible());
}

// --- Stopping --------------------------------------------------------------------------------

class Stopping : public testing_support::RunningScene {
  protected:
    // Incremented by the actions that count() hands out, so a test can tell whether an action was
    // still alive at its time.
    int calls = 0;
    ActionPtr count() {
        return act::call([this] { ++calls; });
    }
};

TEST_F(Stopping, OneActionOrAll) {
    Node* n = scene->add(Node::create());
    Action* move = n->runAction(act::moveBy(1, {100, 0}));
    n->runAction(act::seq(act::delay(0.5f), count()))->setTag(7);
    frames(6);
    n->stopAction(move);
    // Taken right after the stop, as the reference for the next 30 frames. The tagged action is
    // not touched by that stop and counts once on frame 30.
    float x = n->getPositionX();
    frames(30);
    EXPECT_EQ(n->getPositionX(), x);
    EXPECT_EQ(calls, 1);

    // Tag 7 is free again because its first holder has finished. This one would count after 30
    // frames, so 60 frames without a new call show that it was stopped.
    n->runAction(act::seq(act::delay(0.5f), count()))->setTag(7);
    EXPECT_NE(n->getActionByTag(7), nullptr);
    n->stopAllActions();
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
}

// The loop fires on frames 6 and 12. It was added before the action that stops everything on frame
// 12, so it still gets its second call in. The count behind the stop and the one due on frame 18
// must not run.
TEST_F(Stopping, ACallbackStopsEveryActionOfItsOwnNode) {
    Node* n = scene->add(Node::create());
    n->runAction(act::forever(act::seq(act::delay(0.1f), count())));
    n->runAction(act::seq(act::delay(0.2f), act::call([n] { n->stopAllActions(); }), count()));
    n->runAction(act::seq(act::delay(0.3f), count()));
    frames(60);
    EXPECT_EQ(calls, 2);  // the loop at 0.1 s and 0.2 s; nothing after the stop
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Both parts of the group are due on frame 6. The first one stops the node's actions, so the
// second must not count even in that same frame, and the loop must not begin another round.
TEST_F(Stopping, ACallbackInsideARepeatStopsIt) {
    Node* n = scene->add(Node::create());
    n->runAction(
        act::forever(act::spawn(act::seq(act::delay(0.1f), act::call([n] { n->stopAllActions(); })),
                                act::seq(act::delay(0.1f), count()))));
    frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(Stopping, ACallbackRemovesItsOwnNode) {
    auto held = Node::create();
    Node* n = scene->add(held);
    std::weak_ptr<Node> watch = held;
    // Gives up the test's own reference, so that the scene's is the last one and the removal
    // really frees the node. From frame 6 on, n points to nothing and only watch may be asked.
    held.reset();
    n->runAction(act::seq(act::delay(0.1f), act::call([n] { n->removeFromParent(); }), count()));
    frames(30);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(calls, 0);  // what follows the removal waits with the node, which is gone
}

TEST_F(Stopping, RemoveSelfEndsTheNode) {
    Node* parent = scene->add(Node::create());
    // The parent is the only owner, as add() returns a plain pointer and the weak reference keeps
    // nothing alive.
    std::weak_ptr<Node> watch = parent->add(Node::create())->weak_from_this();
    watch.lock()->runAction(act::seq(act::fadeOut(0.2f), act::removeSelf()));
    // 0.2 s are 12 frames: after 11 the fade is still running, and on the twelfth it ends and the
    // removal follows in the same frame.
    frames(11);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
