// Vertical scroll views: positions by percent, dragging (also when scaled), bounce and clamping
// at the ends, inertia, the scroll bar and the clip of the content.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "tests/engine/ScrollScene.h"

namespace {

using namespace eng;
using testing_support::ScrollScene;

// The offset is the y of the content's lower edge within the view: 0 shows the bottom, and a
// negative value as large as the hidden height shows the top.
struct PercentCase {
    float contentHeight, percent, offset;
};

class JumpToPercent : public ScrollScene, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(JumpToPercent, PlacesTheContent) {
    view->setInnerContainerSize({200, GetParam().contentHeight});
    view->jumpToPercentVertical(GetParam().percent);
    EXPECT_FLOAT_EQ(view->getInnerOffset(), GetParam().offset);
}

// The view is 300 high, so content of 900 hides 600 and the offset is -600 * (1 - percent / 100):
// 25 percent gives -450. Content of 750 hides 450, so 50 percent gives -225.
INSTANTIATE_TEST_SUITE_P(Cases, JumpToPercent,
                         ::testing::Values(PercentCase{900, 0, -600}, PercentCase{900, 100, 0},
                                           PercentCase{900, 25, -450}, PercentCase{750, 50, -225},
                                           PercentCase{900, 150, 0},  // out of range: clamped
                                           PercentCase{900, -10, -600},
                                           PercentCase{100, 50, 0}));  // shorter than the view

TEST_F(ScrollScene, StartsAtTheTopAndShortContentSitsAtTheTop) {
    EXPECT_EQ(view->getInnerOffset(), -600);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    view->setInnerContainerSize({200, 100});
    // The container is never made shorter than the view: 100 is raised to 300, which leaves
    // nothing to scroll.
    EXPECT_EQ(view->getInnerContainerSize(), (Size{200, 300}));
    EXPECT_EQ(view->getInnerOffset(), 0);
}

// Dragging up by 100 lifts the content from -600 to -500. The view keeps the touch, so what lies
// below it sees no touch begin.
TEST_F(ScrollScene, DraggingAnEmptyPartScrolls) {
    drag({280, 150}, {280, 250}, 10);
    EXPECT_FLOAT_EQ(view->getInnerOffset(), -500);
    EXPECT_EQ(belowBegan, 0);
}

TEST_F(ScrollScene, AScaledViewScrollsInItsOwnUnits) {
    view->setScale(0.5f);  // the view covers world x 100..200, y 100..250
    EXPECT_EQ(view->worldViewRect(), (Rect{100, 100, 100, 150}));
    // At half scale 50 world units are 100 of the view's own, so the offset goes from -600 to
    // -500.
    drag({150, 120}, {150, 170}, 5);
    EXPECT_FLOAT_EQ(view->getInnerOffset(), -500);
}

TEST_F(ScrollScene, TouchesOutsideTheViewPassThrough) {
    // The view starts at (100, 100), so this tap misses it and reaches what lies below.
    tap({50, 50});
    EXPECT_EQ(belowBegan, 1);
    view->setTouchEnabled(false);
    drag({280, 150}, {280, 250}, 10);
    EXPECT_EQ(view->getInnerOffset(), -600);
}

struct BounceCase {
    const char* name;
    bool bounce;
    float startPercent;
    float dragBy;        // world units, up is positive
    float whileDragged;  // offset at the end of the drag
    float limit;         // offset once it has settled
};

// Joins the scroll fixture with a table row, so each case starts from a new view.
class Bounce : public ScrollScene, public ::testing::WithParamInterface<BounceCase> {};

// Beyond an end the content follows at half the finger's speed: 100 down from -600 gives -650, and
// 100 up from 0 gives 50. With bounce off the offset does not leave the range at all.
TEST_P(Bounce, FollowsAtHalfSpeedBeyondTheEndsAndSpringsBack) {
    const BounceCase& c = GetParam();
    view->setBounceEnabled(c.bounce);
    view->jumpToPercentVertical(c.startPercent);
    Vec2 from{280, 250}, to = from + Vec2{0, c.dragBy};
    drag(from, to, 20);
    EXPECT_FLOAT_EQ(view->getInnerOffset(), c.whileDragged);
    // The finger rests before it lifts, so the release is no flick and what follows is the spring
    // alone.
    frames(20);  // holding still
    touch(TouchPhase::Ended, to);
    frames(30);  // about half a second
    EXPECT_FLOAT_EQ(view->getInnerOffset(), c.limit);
    // A second look shows that the content stays at the limit and did not just pass through it.
    frames(30);
    EXPECT_FLOAT_EQ(view->getInnerOffset(), c.limit);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bounce,
                         ::testing::Values(BounceCase{"PastTheTop", true, 0, -100, -650, -600},
                                           BounceCase{"PastTheBottom", true, 100, 100, 50, 0},
                                           BounceCase{"ClampedAtTheTop", false, 0, -100, -600,
                                                      -600},
                                           BounceCase{"ClampedAtTheBottom", false, 100, 100, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollScene, AFlickGoesOnALittleAfterReleaseAndStops) {
    view->jumpToPercentVertical(50);  // -300
    drag({280, 150}, {280, 240}, 3);  // 30 units a frame
    // Released straight after the last move, with no resting frames, so the drag's speed carries
    // over.
    touch(TouchPhase::Ended, {280, 240});
    float atRelease = view->getInnerOffset();
    frames(1);
    EXPECT_GT(view->getInnerOffset(), atRelease);
    frames(120);
    float settled = view->getInnerOffset();
    frames(10);
    // Exact equality: the motion must come to a full stop, not creep on by ever smaller steps.
    EXPECT_EQ(view->getInnerOffset(), settled);
    EXPECT_LT(settled, atRelease + 200);
    EXPECT_LE(settled, 0);
}

// Returns copies, so later frames that change the draw list do not affect them. The first check in
// the next test shows that no other rectangles are drawn, so any found is the scroll bar.
std::vector<DrawCommand> rects() {
    std::vector<DrawCommand> out;
    for (const auto& c : App::instance().drawList().commands())
        if (c.kind == DrawKind::Rect) out.push_back(c);
    return out;
}

TEST_F(ScrollScene, TheScrollBarShowsWhileScrollingThenFades) {
    view->setScrollBarWidth(4);
    view->setScrollBarColor({255, 255, 255});
    view->setScrollBarPositionFromCorner({2, 2});
    EXPECT_TRUE(rects().empty());
    drag({280, 150}, {280, 250}, 10);  // offset -500
    auto bar = rects();
    ASSERT_EQ(bar.size(), 1u);
    // The track is 296 long; a third of the content is visible; a sixth is scrolled past.
    EXPECT_FLOAT_EQ(bar[0].size.width, 4);
    EXPECT_NEAR(bar[0].size.height, 296.0f / 3, 1e-3);
    Vec2 corner = bar[0].transform.apply({0, 0});
    // The view's right edge is at 300; less the inset of 2 and the width of 4, the bar's left edge
    // is at 294.
    EXPECT_FLOAT_EQ(corner.x, 100 + 200 - 2 - 4);
    // The bar is 98.67 high, which leaves 197.33 of the track free. One sixth is scrolled from the
    // top, so five sixths of that, 164.44, lie below the bar, and its lower edge is at 266.44.
    EXPECT_NEAR(corner.y, 100 + 2 + (296 - 296.0f / 3) * (1 - 1.0f / 6), 1e-3);
    EXPECT_EQ(bar[0].opacity, 255);
    touch(TouchPhase::Ended, {280, 250});
    frames(90);
    // Once faded, the bar must give no draw command at all, not one with zero opacity.
    EXPECT_TRUE(rects().empty());
}

TEST_F(ScrollScene, ContentIsClippedToTheView) {
    picture("row.png", 50, 50);
    Sprite* row = view->getInnerContainer()->add(Sprite::create("row.png"));
    // With the offset at -600, a height of 850 in the container is 250 in the view and 350 in the
    // world, so the picture is on screen and gets drawn.
    row->setPosition(100, 850);
    frames(1);
    const auto& commands = App::instance().drawList().commands();
    auto it = std::find_if(commands.begin(), commands.end(),
                           [row](const DrawCommand& c) { return c.node == row; });
    ASSERT_NE(it, commands.end());
    ASSERT_TRUE(it->clip.has_value());
    // The clip is the view's rectangle in world units, not the picture's own and not relative to
    // the container.
    EXPECT_EQ(*it->clip, (Rect{100, 100, 200, 300}));
}

}  // namespace
