// Button widgets: the kinds of touch they report, and how a scroll view above them takes a
// touch over once the finger starts to scroll.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "tests/engine/ScrollScene.h"

namespace {

using namespace eng;
using Events = std::vector<TouchEventType>;
constexpr auto B = TouchEventType::Began;
constexpr auto M = TouchEventType::Moved;
constexpr auto E = TouchEventType::Ended;
constexpr auto C = TouchEventType::Cancelled;

class ButtonTest : public testing_support::ScrollScene {
  protected:
    void SetUp() override {
        ScrollScene::SetUp();
        picture("slot.png", 100, 50);
        picture("slot_p.png", 100, 50);
    }
    Button* makeButton(Node* parent, Vec2 at) {
        auto b = Button::create("slot.png", "slot_p.png");
        b->setPosition(at);
        b->addTouchEventListener([this](Button*, TouchEventType t) { events.push_back(t); });
        return parent->add(b);
    }
    Events events;
};

TEST_F(ButtonTest, TapReportsBeganThenEnded) {
    Button* b = makeButton(scene.get(), {240, 600});
    EXPECT_EQ(b->getContentSize(), (Size{100, 50}));
    touch(TouchPhase::Began, {240, 600});
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_TRUE(b->getPressedImage()->isVisible());
    touch(TouchPhase::Ended, {240, 600});
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(events, (Events{B, E}));
    EXPECT_EQ(belowBegan, 0);  // swallowed
}

TEST_F(ButtonTest, ReleasedOutsideIsCancelledAndTheHighlightFollowsTheFinger) {
    Button* b = makeButton(scene.get(), {240, 600});
    touch(TouchPhase::Began, {240, 600});
    touch(TouchPhase::Moved, {240, 700});
    EXPECT_FALSE(b->isHighlighted());
    touch(TouchPhase::Moved, {250, 610});
    EXPECT_TRUE(b->isHighlighted());
    touch(TouchPhase::Moved, {240, 700});
    touch(TouchPhase::Ended, {240, 700});
    EXPECT_EQ(events, (Events{B, M, M, M, C}));
}

TEST_F(ButtonTest, DisabledTakesNothing) {
    makeButton(scene.get(), {240, 600})->setEnabled(false);
    tap({240, 600});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(ButtonTest, CancelTouchEndsTheTouchOnce) {
    Button* b = makeButton(scene.get(), {240, 600});
    touch(TouchPhase::Began, {240, 600});
    b->cancelTouch();
    touch(TouchPhase::Ended, {240, 600});
    EXPECT_EQ(events, (Events{B, C}));
}

// The button sits at the top of the list: world (200, 350), inside the view.
class ButtonInScrollView : public ButtonTest {
  protected:
    void SetUp() override {
        ButtonTest::SetUp();
        button = makeButton(view->getInnerContainer(), {100, 850});
    }
    Button* button = nullptr;
};

TEST_F(ButtonInScrollView, ATapStaysATap) {
    tap({200, 350});
    EXPECT_EQ(events, (Events{B, E}));
}

TEST_F(ButtonInScrollView, ASmallJitterKeepsTheTap) {
    drag({200, 350}, {204, 356}, 2);
    touch(TouchPhase::Ended, {204, 356});
    EXPECT_EQ(events, (Events{B, M, M, E}));
    EXPECT_EQ(view->getInnerOffset(), -600);
}

TEST_F(ButtonInScrollView, ScrollingCancelsTheButtonAndTakesTheRestOfTheTouch) {
    // 5 units a step: 10 units away is still a tap, the third step goes beyond.
    drag({200, 350}, {200, 390}, 8);
    EXPECT_EQ(events, (Events{B, M, M, C}));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_TRUE(view->isScrolling());
    EXPECT_EQ(view->getInnerOffset(), -560);  // the content followed the finger all the way
    touch(TouchPhase::Ended, {200, 390});
    EXPECT_EQ(events, (Events{B, M, M, C}));
}

TEST_F(ButtonInScrollView, APartOutsideTheViewTakesNoTouch) {
    makeButton(view->getInnerContainer(), {100, 530});  // world y 5..55, below the view
    tap({200, 30});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(belowBegan, 1);
}

}  // namespace
