// Opacity and colour multiply down the tree: what a node reports and what the draw list carries.
#include <gtest/gtest.h>

#include "tests/engine/Box.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Color3B;
using testing_support::Box;
using testing_support::commandOf;

class Cascade : public testing_support::RunningScene {};

struct OpacityCase {
    uint8_t grand, parent, child, expected;
};

class CascadeOpacity : public Cascade, public ::testing::WithParamInterface<OpacityCase> {};

// Each case sets three opacities while the scene above stays opaque, so the top box must report
// its own value unchanged. The child is checked twice, once on the node and once in the draw list,
// because the backend sees only the list.
TEST_P(CascadeOpacity, MultipliesDownTheTree) {
    const OpacityCase& c = GetParam();
    auto g = scene->add(Box::create("g"));
    auto p = g->add(Box::create("p"));
    auto ch = p->add(Box::create("c"));
    g->setOpacity(c.grand);
    p->setOpacity(c.parent);
    ch->setOpacity(c.child);
    // The draw list is filled by a frame, so commandOf() has something to find only after this.
    frames(1);
    EXPECT_EQ(ch->getDisplayedOpacity(), c.expected);
    EXPECT_EQ(commandOf("c")->opacity, c.expected);
    EXPECT_EQ(commandOf("g")->opacity, c.grand);
}

// Each step down is a product over 255. 200, 255, 100 gives 200 * 100 / 255 = 78.4, kept as 78,
// and 128, 128, 255 gives 64.25, kept as 64.
const OpacityCase kOpacityCases[] = {
    {255, 255, 255, 255}, {255, 128, 255, 128}, {128, 128, 255, 64},
    {255, 0, 255, 0},     {200, 255, 100, 78},  {255, 255, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CascadeOpacity, ::testing::ValuesIn(kOpacityCases));

TEST_F(Cascade, AFadingParentFadesItsChildFrameByFrame) {
    auto button = scene->add(Box::create("button"));
    button->add(Box::create("icon"));
    for (uint8_t o : {255, 170, 85, 0}) {
        // The icon's own opacity is never set and counts as full, so its command must carry
        // exactly the button's value.
        button->setOpacity(o);
        frames(1);
        EXPECT_EQ(commandOf("icon")->opacity, o);
    }
}

TEST_F(Cascade, ColourMultipliesPerComponent) {
    auto p = scene->add(Box::create("p"));
    auto c = p->add(Box::create("c"));
    p->setColor({255, 128, 0});
    c->setColor({128, 255, 255});
    frames(1);
    EXPECT_EQ(c->getDisplayedColor(), (Color3B{128, 128, 0}));
    EXPECT_EQ(commandOf("c")->color, (Color3B{128, 128, 0}));
    EXPECT_EQ(commandOf("p")->color, (Color3B{255, 128, 0}));
    EXPECT_EQ(c->getColor(), (Color3B{128, 255, 255}));  // its own colour is kept
}

TEST_F(Cascade, AnInvisibleOpacityStillDrawsAndTakesPart) {
    // A fully transparent node is drawn (and touched), just not seen.
    auto p = scene->add(Box::create("p"));
    // Set before the child is added, so a child that arrives later must take the opacity over too.
    p->setOpacity(0);
    p->add(Box::create("c"));
    frames(1);
    ASSERT_NE(commandOf("c"), nullptr);
    EXPECT_EQ(commandOf("c")->opacity, 0);
}

}  // namespace
