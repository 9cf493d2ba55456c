// Image buttons in menus: pressed look while the finger stays on the item, the callback on a
// release inside it, swallowing of the touches it takes and passing on of the others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Menu.h"
#include "tests/engine/RunningScene.h"

namespace {

using namespace eng;
using testing_support::RunningScene;

class MenuTest : public RunningScene {
  protected:
    // The pictures have to be there before makeItem() loads them. The menu is added after the
    // recording layer, so it lies above it and is offered each touch first.
    void SetUp() override {
        RunningScene::SetUp();
        picture("btn.png", 100, 50);
        picture("btn_p.png", 100, 50);
        // Below the menu: a listener that records the touches it gets.
        auto below = std::make_shared<TouchListener>();
        below->onBegan = [this](Touch*) {
            ++belowBegan;
            return true;
        };
        scene->add(Layer::create())->addTouchListener(below);
        menu = scene->add(Menu::create());
        item = makeItem({240, 400});  // covers x 190..290, y 375..425
    }
    // Puts one more item into the menu and returns it as a plain pointer. The menu owns it, so the
    // pointer is good only while the item stays there.
    MenuItemImage* makeItem(Vec2 at) {
        auto it = MenuItemImage::create("btn.png", "btn_p.png", [this](Node*) { ++calls; });
        it->setPosition(at);
        return menu->add(it);
    }

    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int calls = 0;
    int belowBegan = 0;
};

TEST_F(MenuTest, ItemHasItsPicturesAndTheNormalPicturesSize) {
    EXPECT_EQ(item->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(item->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(item->getNormalImage()->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getPressedImage()->isVisible());
}

TEST_F(MenuTest, PressedPictureWhileTheFingerStaysOnTheItem) {
    touch(TouchPhase::Began, {240, 400});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getPressedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // y 300 is below the item's lower edge at 375. The look goes back to normal but the menu keeps
    // following the finger, so returning to the item presses it again.
    touch(TouchPhase::Moved, {240, 300});
    EXPECT_FALSE(item->isSelected());
    touch(TouchPhase::Moved, {250, 410});
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Ended, {250, 410});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

// One finger's path and the number of callbacks it must cause. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Gesture {
    std::string name;
    std::vector<std::pair<TouchPhase, Vec2>> steps;
    int calls;
};

class MenuGestures : public MenuTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(MenuGestures, CallOnlyOnAReleaseInsideThePressedItem) {
    for (auto [phase, at] : GetParam().steps) touch(phase, at);
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_FALSE(item->isSelected());
}

// The corner 190, 375 counts as inside. What decides is where the touch began and where it ended:
// leaving and coming back still calls, starting outside never does, and a cancel on the item does
// not count as a release.
const Gesture kGestures[] = {
    {"TapInside", {{TouchPhase::Began, {240, 400}}, {TouchPhase::Ended, {240, 400}}}, 1},
    {"TapOnTheEdge", {{TouchPhase::Began, {190, 375}}, {TouchPhase::Ended, {190, 375}}}, 1},
    {"ReleasedOutside",
     {{TouchPhase::Began, {240, 400}},
      {TouchPhase::Moved, {240, 200}},
      {TouchPhase::Ended, {240, 200}}},
     0},
    {"BackInsideBeforeRelease",
     {{TouchPhase::Began, {240, 400}},
      {TouchPhase::Moved, {240, 200}},
      {TouchPhase::Moved, {280, 420}},
      {TouchPhase::Ended, {280, 420}}},
     1},
    {"BeganOutsideEndedInside",
     {{TouchPhase::Began, {240, 200}},
      {TouchPhase::Moved, {240, 400}},
      {TouchPhase::Ended, {240, 400}}},
     0},
    {"Cancelled", {{TouchPhase::Began, {240, 400}}, {TouchPhase::Cancelled, {240, 400}}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MenuGestures, ::testing::ValuesIn(kGestures),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuTest, SwallowsWhatItTakesAndPassesTheRestOn) {
    tap({240, 400});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(belowBegan, 0);
    // y 100 is off the item, so the menu refuses the touch and the layer below gets it.
    tap({240, 100});
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(MenuTest, DisabledOrHiddenItemsTakeNothing) {
    // A disabled item lets the press through to the layer below instead of swallowing it silently.
    item->setEnabled(false);
    tap({240, 400});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(belowBegan, 1);
    item->setEnabled(true);
    item->setVisible(false);
    tap({240, 400});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(belowBegan, 2);
    item->setVisible(true);
    // The item itself is enabled and visible again here, so only the menu's own switch holds the
    // callback back.
    menu->setEnabled(false);
    tap({240, 400});
    EXPECT_EQ(calls, 0);
}

TEST_F(MenuTest, TheTopmostOfOverlappingItemsTakesThePress) {
    int topCalls = 0;
    // This item covers x 210 to 310 and the first one 190 to 290, so the tap at 250 hits both. The
    // one added later lies on top and wins alone.
    MenuItemImage* top = makeItem({260, 400});
    top->setCallback([&](Node* sender) {
        EXPECT_EQ(sender, top);
        ++topCalls;
    });
    tap({250, 400});
    EXPECT_EQ(topCalls, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(MenuTest, ACallbackMayRemoveTheWholeMenu) {
    // The menu leaves the scene while it is still handling the release. Afterwards neither menu
    // nor item may be used through the plain pointers, and the second tap reaches the layer below.
    item->setCallback([this](Node*) {
        ++calls;
        menu->removeFromParent();
    });
    tap({240, 400});
    EXPECT_EQ(calls, 1);
    tap({240, 400});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(MenuTest, AnItemRemovedDuringThePressIsNotCalled) {
    touch(TouchPhase::Began, {240, 400});
    // The finger is still down when the item goes. The release at the same place must not reach
    // it, and item is not to be used after this line.
    item->removeFromParent();
    touch(TouchPhase::Ended, {240, 400});
    EXPECT_EQ(calls, 0);
}

}  // namespace
