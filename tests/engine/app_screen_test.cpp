// The App's screen maths (no-border visible area, screen to world) and its frame bookkeeping:
// frame counter, pause, reset.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "tests/engine/Box.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::App;
using eng::Size;
using eng::Vec2;

class AppScreen : public testing_support::RunningScene {};

struct ScreenCase {
    Size screen;
    Size visible;
    Vec2 origin;
    float scale;
};

// AppScreen already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring a second copy of that base.
class VisibleArea : public AppScreen, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(VisibleArea, CoversTheScreenAndCutsTheOverflow) {
    const ScreenCase& c = GetParam();
    App& app = App::instance();
    app.setScreenSize(c.screen);
    // The sizes in the table are rounded to two decimals, hence the tolerance.
    EXPECT_NEAR(app.visibleSize().width, c.visible.width, 0.05);
    EXPECT_NEAR(app.visibleSize().height, c.visible.height, 0.05);
    EXPECT_NEAR(app.visibleOrigin().x, c.origin.x, 0.05);
    EXPECT_NEAR(app.visibleOrigin().y, c.origin.y, 0.05);
    EXPECT_NEAR(app.designScale(), c.scale, 1e-4);
    EXPECT_EQ(app.contentScaleFactor(), 1);
    // The screen's corners are the visible area's.
    Vec2 topLeft = app.screenToWorld({0, 0});
    Vec2 bottomRight = app.screenToWorld({c.screen.width, c.screen.height});
    // Screen y runs down and world y runs up, so the top left corner maps to the highest visible
    // y. On a 1080 x 2340 screen, (0, 0) becomes (55.38, 800) and the opposite corner about
    // (424.6, 0).
    EXPECT_NEAR(topLeft.x, c.origin.x, 0.05);
    EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 0.05);
    EXPECT_NEAR(bottomRight.x, c.origin.x + c.visible.width, 0.05);
    EXPECT_NEAR(bottomRight.y, c.origin.y, 0.05);
}

// The scale is the larger of width / 480 and height / 800, so the design fills the screen, and
// what sticks out is cut equally on both sides. For 1080 x 2340 that is max(2.25, 2.925) = 2.925:
// the visible width is 1080 / 2.925 = 369.23 and its left edge (480 - 369.23) / 2 = 55.38.
const ScreenCase kScreens[] = {
    {{480, 800}, {480, 800}, {0, 0}, 1},
    {{1080, 2340}, {369.23f, 800}, {55.38f, 0}, 2.925f},
    {{800, 800}, {480, 480}, {0, 160}, 1.6667f},
    {{720, 1280}, {450, 800}, {15, 0}, 1.6f},
    {{240, 400}, {480, 800}, {0, 0}, 0.5f},
    {{1600, 800}, {480, 240}, {0, 280}, 3.3333f},
};

INSTANTIATE_TEST_SUITE_P(Screens, VisibleArea, ::testing::ValuesIn(kScreens));

TEST_F(AppScreen, ExactFitKeepsTheDesignExactly) {
    App::instance().setScreenSize({960, 1600});
    EXPECT_EQ(App::instance().visibleSize(), Size(480, 800));
    EXPECT_EQ(App::instance().visibleOrigin(), Vec2(0, 0));
}

// One side of zero is enough to be refused, and a refused call leaves the last good size in place.
TEST_F(AppScreen, NonsenseSizesAreRefused) {
    App& app = App::instance();
    app.setScreenSize({1080, 2340});
    app.setScreenSize({0, 800});
    app.setScreenSize({-5, -5});
    app.setDesignSize({0, 0});
    EXPECT_EQ(app.screenSize(), Size(1080, 2340));
    EXPECT_EQ(app.designSize(), Size(480, 800));
}

TEST_F(AppScreen, TheSceneIsAsBigAsTheDesign) {
    EXPECT_EQ(scene->getContentSize(), Size(480, 800));
}

// A paused App is still stepped five times here, but neither counts those frames nor loses its
// place: the next frame after resuming is number 4.
TEST_F(AppScreen, FramesCountOnlyWhileRunning) {
    App& app = App::instance();
    EXPECT_EQ(frames(3), 3u);
    EXPECT_NEAR(app.time(), 3 * App::kFrame, 1e-12);
    app.pause();
    EXPECT_EQ(frames(5), 3u);
    app.resume();
    EXPECT_EQ(frames(1), 4u);
}

TEST_F(AppScreen, ResetRestoresAFreshAppButKeepsTheAssetRootAndMetrics) {
    App& app = App::instance();
    struct Metrics : eng::TextMetrics {};
    auto metrics = std::make_unique<Metrics>();
    // Taken before the move, which leaves the unique_ptr empty. The address later tells whether
    // the same object is still installed.
    eng::TextMetrics* installed = metrics.get();
    app.setTextMetrics(std::move(metrics));
    std::string root = app.assets().root();
    app.setScreenSize({1080, 2340});
    app.setTitle("other");
    app.settings().setInt("k", 3);
    app.audio().play("a.wav");
    app.messageBox().show("m", "t");
    app.clock().setFixed(100);
    app.random().nextInt(0, 100);
    // The first number of a newly made generator. The App's own has already drawn one, so it can
    // match this after the reset only if it starts over.
    int firstDraw = eng::Random{}.nextInt(0, 1000000);
    scene->addChild(testing_support::Box::create("b"));
    frames(2);
    // No frame follows, so this touch is still waiting in the queue when the reset comes.
    app.injectTouch(eng::TouchPhase::Began, {1, 1});
    app.pause();
    app.requestQuit();

    // With the fixture's reference dropped, the App holds the last one, and the weak reference
    // shows whether the reset let go of it.
    std::weak_ptr<eng::Node> oldScene = scene;
    scene.reset();
    app.reset();
    EXPECT_TRUE(oldScene.expired());
    EXPECT_EQ(app.runningScene(), nullptr);
    EXPECT_EQ(app.frameCount(), 0u);
    EXPECT_EQ(app.time(), 0);
    EXPECT_FALSE(app.isPaused());
    EXPECT_FALSE(app.quitRequested());
    EXPECT_FALSE(app.isTouchDown());
    EXPECT_EQ(app.drawList().size(), 0u);
    EXPECT_EQ(app.screenSize(), Size(480, 800));
    EXPECT_EQ(app.visibleSize(), Size(480, 800));
    EXPECT_EQ(app.title(), "Wattsome");
    EXPECT_FALSE(app.settings().has("k"));
    EXPECT_TRUE(app.audio().played().empty());
    EXPECT_TRUE(app.messageBox().shown().empty());
    EXPECT_NE(app.clock().now(), 100);
    EXPECT_EQ(app.random().nextInt(0, 1000000), firstDraw);
    EXPECT_EQ(app.assets().root(), root);
    EXPECT_EQ(&app.textMetrics(), installed);
    // An input queued before the reset is gone.
    app.runScene(eng::Scene::create());
    // A frame delivers queued touches, so one that had survived the reset would show up now.
    frames(1);
    EXPECT_FALSE(app.isTouchDown());
    // Resets keep the metrics, so the one in TearDown would leave this test's object installed for
    // the tests that follow.
    app.setTextMetrics(nullptr);
}

}  // namespace
