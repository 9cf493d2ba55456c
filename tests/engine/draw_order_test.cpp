// Drawing order: global level, then local z, then creation order; negative z under the parent;
// hidden subtrees left out; clips carried to a clipping node's subtree only.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/Box.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Ptr;
using testing_support::Box;
using testing_support::drawnNames;

class DrawOrder : public testing_support::RunningScene {};

// One scene and the names it must draw, first drawn first. The text in what is printed when the
// lists differ.
struct OrderCase {
    const char* what;
    std::function<void(eng::Scene&)> build;
    std::vector<std::string> expected;
};

class DrawOrderTable : public DrawOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTable, FollowsLevelThenZThenArrival) {
    GetParam().build(*scene);
    frames(1);
    EXPECT_EQ(drawnNames(), GetParam().expected) << GetParam().what;
}

const OrderCase kOrderCases[] = {
    {"equal z keeps creation order",
     [](eng::Scene& s) {
         s.addChild(Box::create("a"));
         s.addChild(Box::create("b"));
         s.addChild(Box::create("c"));
     },
     {"a", "b", "c"}},
    {"local z before creation order",
     [](eng::Scene& s) {
         // Arrival order is high, low, mid, mid2. Sorting by z gives -2, 0, 0, 5, and the two
         // equal ones stay as they arrived.
         s.addChild(Box::create("high"), 5);
         s.addChild(Box::create("low"), -2);
         s.addChild(Box::create("mid"), 0);
         s.addChild(Box::create("mid2"), 0);
     },
     {"low", "mid", "mid2", "high"}},
    {"negative z children under their parent, the rest above",
     [](eng::Scene& s) {
         // The parent is drawn in the middle of its own children: z -1 goes before it, z 0 and
         // above after it. "level" is added last but still comes before "over", as 0 is below 1.
         auto p = s.add(Box::create("parent"));
         p->addChild(Box::create("over"), 1);
         p->addChild(Box::create("under"), -1);
         p->addChild(Box::create("level"), 0);
     },
     {"under", "parent", "level", "over"}},
    {"a level-200 subtree lies above default-level siblings drawn later",
     [](eng::Scene& s) {
         // inner and deep set no level and take over the 200 from lifted. The local z of 50 only
         // orders "later" within its own level, so it cannot lift it over them.
         auto lifted = s.add(Box::create("lifted"));
         lifted->setGlobalZOrder(200);
         auto inner = lifted->add(Box::create("inner"));
         inner->addChild(Box::create("deep"));
         s.addChild(Box::create("later"), 50);
     },
     {"later", "lifted", "inner", "deep"}},
    {"a node's own level wins over its parent's",
     [](eng::Scene& s) {
         auto lifted = s.add(Box::create("lifted"));
         lifted->setGlobalZOrder(200);
         // The levels are -1, 0 and 200, so the child is drawn before "plain" and long before its
         // own parent. An inherited level is only a default.
         lifted->add(Box::create("sunk"))->setGlobalZOrder(-1);
         s.addChild(Box::create("plain"));
     },
     {"sunk", "plain", "lifted"}},
    {"hidden subtrees are left out",
     [](eng::Scene& s) {
         auto hidden = s.add(Box::create("hidden"));
         hidden->addChild(Box::create("child"));
         // Only the parent is hidden. The child's own flag is left alone, yet it must vanish with
         // the parent.
         hidden->setVisible(false);
         s.addChild(Box::create("shown"));
     },
     {"shown"}},
    {"a changed local z moves the child, keeping creation order among equals",
     [](eng::Scene& s) {
         auto a = s.add(Box::create("a"));
         s.addChild(Box::create("b"), 1);
         s.addChild(Box::create("c"), 0);
         // a now shares z 1 with b. It arrived before b, so it goes ahead of it, and c with z 0
         // comes first.
         a->setLocalZOrder(1);
     },
     {"c", "a", "b"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTable, ::testing::ValuesIn(kOrderCases));

TEST_F(DrawOrder, ReaddedChildArrivesAgain) {
    auto a = Box::create("a");
    scene->addChild(a);
    scene->addChild(Box::create("b"));
    // Adding a node to the parent it already has moves it instead of listing it twice, which is
    // why the count below stays at 2.
    scene->addChild(a);  // moved: now the latest arrival
    frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(DrawOrder, ListIsRebuiltEveryFrame) {
    auto a = scene->add(Box::create("a"));
    scene->addChild(Box::create("b"));
    frames(1);
    a->setVisible(false);
    frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"b"}));
    a->setVisible(true);
    // Level 1 puts a above b although a arrived first, so this frame must use the new level as
    // well as the new visibility.
    a->setGlobalZOrder(1);
    frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(DrawOrder, CommandsCarryWorldTransformAndLevel) {
    auto parent = scene->add(Box::create("parent", {100, 100}));
    // The child's corner lands at 50 + 2 * 5 = 60 and 60 + 2 * 5 = 70. Its local point 10 lands at
    // 50 + 2 * (5 + 10) = 80 across.
    parent->setPosition(50, 60);
    parent->setScale(2);
    parent->setGlobalZOrder(3);
    auto child = parent->add(Box::create("child", {10, 10}));
    child->setPosition(5, 5);
    frames(1);
    const eng::DrawCommand* c = testing_support::commandOf("child");
    ASSERT_NE(c, nullptr);
    eng::Vec2 origin = c->transform.apply({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 60);
    EXPECT_FLOAT_EQ(origin.y, 70);
    EXPECT_FLOAT_EQ(c->transform.apply({10, 10}).x, 80);
    EXPECT_EQ(c->globalZ, 3);
    // The size stays in the node's own units. The parent's scale is found only in the transform,
    // so applying it to the size as well would count it twice.
    EXPECT_EQ(c->size, eng::Size(10, 10));
}

// A node that clips its subtree, as a scroll view does.
class Window : public Box {
  public:
    std::optional<eng::Rect> clipForChildren() const override { return rect; }
    eng::Rect rect;
};

TEST_F(DrawOrder, ClipCoversTheSubtreeOnlyAndNarrowsInside) {
    auto outer = std::make_shared<Window>();
    outer->setName("outer");
    outer->rect = {0, 0, 100, 100};
    scene->addChild(outer);
    auto inner = std::make_shared<Window>();
    inner->setName("inner");
    // This spans 50 to 150 both ways. Cut by the outer 0 to 100 it leaves 50 to 100, the 50 by 50
    // rectangle expected for "deep".
    inner->rect = {50, 50, 100, 100};
    outer->addChild(inner);
    inner->addChild(Box::create("deep"));
    // Drawn before its parent because of the negative z, but still clipped by it: the clip follows
    // the tree, not the drawing order.
    outer->addChild(Box::create("under"), -1);
    scene->addChild(Box::create("after"));
    frames(1);

    // A window's own command carries the clip it got from above, never the one it sets for its
    // children. Use this only with names drawn in the last frame.
    auto clipOf = [](const char* name) { return testing_support::commandOf(name)->clip; };
    EXPECT_FALSE(clipOf("outer").has_value());
    EXPECT_EQ(clipOf("under"), eng::Rect(0, 0, 100, 100));
    EXPECT_EQ(clipOf("inner"), eng::Rect(0, 0, 100, 100));
    EXPECT_EQ(clipOf("deep"), eng::Rect(50, 50, 50, 50));
    EXPECT_FALSE(clipOf("after").has_value());
}

TEST_F(DrawOrder, NoSceneNoCommands) {
    scene->addChild(Box::create("a"));
    // With no scene running a frame can still be stepped, and it must leave an empty list.
    eng::App::instance().runScene(nullptr);
    frames(1);
    EXPECT_EQ(eng::App::instance().drawList().size(), 0u);
}

}  // namespace
