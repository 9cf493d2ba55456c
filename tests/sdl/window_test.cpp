// The window around the frame: the emulated screen's visible area, letterboxing when the window
// changes shape, window events as touches, keys, quitting and pausing, and the services the
// backend lends the App.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/backend/common/TtfTextMetrics.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlMessageBox.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::App;
using eng::Vec2;
using sdl_testing::describe;
using sdl_testing::near;

// The colour expected in the frame; sdl_testing::kWhite is the picture that sprites are made from.
constexpr eng::Color4B kWhite{255, 255, 255, 255};

class Window : public sdl_testing::SdlFrame {};

TEST_F(Window, TallScreenShowsTheNoBorderAreaPixelForPixel) {
    restart({1080, 2340});
    App& app = App::instance();
    EXPECT_EQ(backend.frameSize(), (eng::Size{1080, 2340}));
    // The height fills the screen at 2340 / 800 = 2.925 pixels a unit, so the width shows 1080 /
    // 2.925 = 369.2 of the 480 units and the rest is cut off at the sides.
    EXPECT_NEAR(app.visibleSize().width, 369.2f, 0.1f);
    EXPECT_FLOAT_EQ(app.visibleSize().height, 800);
    auto centre = eng::Sprite::create(sdl_testing::kWhite);
    centre->setPosition(240, 400);
    scene->addChild(centre);
    auto corner = eng::Sprite::create(sdl_testing::kWhite);
    // Positions are of a picture's centre, so half of its 32 units in from both edges puts its
    // corner exactly on the corner of the visible area.
    corner->setPosition(app.visibleOrigin() + Vec2{16, 16});
    scene->addChild(corner);
    auto p = frame();
    EXPECT_EQ(p.w, 1080);
    EXPECT_EQ(p.h, 2340);
    // 2.925 pixels a unit: the 32 unit pictures are 93.6 pixels wide.
    EXPECT_TRUE(near(p.at(540, 1170), kWhite)) << describe(p.at(540, 1170));
    // Half the picture is 46.8 pixels: 44 from the centre is still inside it, 50 is past its edge.
    EXPECT_TRUE(near(p.at(540 + 44, 1170 + 44), kWhite));
    EXPECT_TRUE(near(p.at(540 + 50, 1170), sdl_testing::kBlack));
    // Frame rows count downwards, so row 2337 of 2340 is at the bottom, where the world's y is
    // lowest. Column 2 is in the corner picture and column 100 is beyond its 93.6 pixels.
    EXPECT_TRUE(near(p.at(2, 2337), kWhite)) << describe(p.at(2, 2337));
    EXPECT_TRUE(near(p.at(100, 2337), sdl_testing::kBlack));
}

// A window size and the part of that window, in window pixels, which the screen is expected to
// fill.
struct Shape {
    int w, h;
    eng::Rect box;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Shape.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class WindowShapes : public sdl_testing::SdlFrame, public ::testing::WithParamInterface<Shape> {};

TEST_P(WindowShapes, ResizedWindowLetterboxesTheScreenUndistorted) {
    const Shape& s = GetParam();
    SDL_SetWindowSize(backend.window(), s.w, s.h);
    backend.pollEvents(App::instance());
    auto sprite = eng::Sprite::create(sdl_testing::kWhite);
    sprite->setPosition(240, 400);
    scene->addChild(sprite);
    auto p = frame();
    EXPECT_EQ(backend.letterbox(), s.box);
    // The frame is only as large as the box; the bars around it are not counted.
    EXPECT_EQ(backend.frameSize(), s.box.size);
    // The App keeps the emulated screen's view; only the frame's pixel size changes.
    EXPECT_EQ(App::instance().visibleSize(), (eng::Size{480, 800}));
    // Window pixels for one world unit: 1 for the first two shapes, 0.5 for the smallest. The
    // sprite reaches 16 units from its centre, so 14 units is inside and 18 outside; at 0.5 those
    // are columns 127 and 129, on either side of the edge at 128.
    const float k = s.box.size.width / 480;
    EXPECT_TRUE(near(p.at(static_cast<int>(240 * k), static_cast<int>(400 * k)), kWhite));
    EXPECT_TRUE(near(p.at(static_cast<int>(240 * k + 14 * k), static_cast<int>(400 * k)), kWhite));
    EXPECT_TRUE(near(p.at(static_cast<int>(240 * k + 18 * k), static_cast<int>(400 * k)),
                     sdl_testing::kBlack));
    // Window positions go through the letterbox: its corners are the screen's.
    const Vec2 topLeft = backend.windowToWorld({s.box.minX(), s.box.minY()});
    const Vec2 bottomRight = backend.windowToWorld({s.box.maxX(), s.box.maxY()});
    // The world's y goes up while the window's goes down, so the top of the box is 800 and its
    // bottom 0.
    EXPECT_NEAR(topLeft.x, 0, 0.01f);
    EXPECT_NEAR(topLeft.y, 800, 0.01f);
    EXPECT_NEAR(bottomRight.x, 480, 0.01f);
    EXPECT_NEAR(bottomRight.y, 0, 0.01f);
}

// The scale is the smaller of the two ratios to 480x800, and what is left over is split evenly. At
// 960x800 that is 1, leaving (960 - 480) / 2 = 240 on each side; at 480x1600 it leaves 400 above
// and below; 240x400 has the screen's own proportions and so no bars.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowShapes,
                         ::testing::Values(Shape{960, 800, {240, 0, 480, 800}},
                                           Shape{480, 1600, {0, 400, 480, 800}},
                                           Shape{240, 400, {0, 0, 240, 400}}),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                             // Names may hold only letters, digits and underscores and must differ
                             // from each other, hence "960x800".
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// SDL copies the event into its queue and returns 1 once it is there, 0 if a filter dropped it. A
// failed ASSERT leaves only this function; the calling test goes on.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the
// mouse's.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

// All window events share one type; what happened is told by the inner event code.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// What the listeners heard, in order. Each touch adds to both phases and where, so the same index
// in the two is the same touch; a key's flag is true for a press and false for a release.
struct Seen {
    std::vector<eng::TouchPhase> phases;
    std::vector<Vec2> where;
    std::vector<std::pair<eng::KeyCode, bool>> keys;
};

TEST_F(Window, WindowEventsBecomeTouchesKeysQuitAndPause) {
    App& app = App::instance();
    Seen seen;
    auto target = eng::Node::create();
    scene->addChild(target);
    auto touch = std::make_shared<eng::TouchListener>();
    // Makes a handler for one phase. The phase is captured by value because it is gone once note
    // returns, while seen is shared by reference among all the handlers.
    auto note = [&seen](eng::TouchPhase phase) {
        return [&seen, phase](eng::Touch* t) {
            seen.phases.push_back(phase);
            seen.where.push_back(t->getLocation());
        };
    };
    touch->onBegan = [note](eng::Touch* t) {
        note(eng::TouchPhase::Began)(t);
        return true;
    };
    touch->onMoved = note(eng::TouchPhase::Moved);
    touch->onEnded = note(eng::TouchPhase::Ended);
    target->addTouchListener(touch);
    auto keys = std::make_shared<eng::KeyListener>();
    keys->onPressed = [&seen](eng::KeyCode k) { seen.keys.push_back({k, true}); };
    keys->onReleased = [&seen](eng::KeyCode k) { seen.keys.push_back({k, false}); };
    target->addKeyListener(keys);
    // Events are queued first and then taken in by a single poll and step, so the checks also
    // cover the order of several touches within one frame.
    auto run = [&] {
        backend.pollEvents(app);
        app.step(App::kFrame);
    };

    // The mouse: window pixels are screen pixels here, y down.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 120, 200));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 130;
    move.motion.y = 210;
    // The left button is held during the move, which makes it a drag.
    move.motion.state = SDL_BUTTON_LMASK;
    push(move);
    push(mouseButton(SDL_MOUSEBUTTONUP, 130, 210));
    // A finger, while a second finger is ignored.
    push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    push(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    // Neither the second finger's press nor its release shows in the five phases expected below,
    // and the first finger's release still ends its own touch.
    push(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    push(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    run();
    using P = eng::TouchPhase;
    EXPECT_EQ(seen.phases, (std::vector<P>{P::Began, P::Moved, P::Ended, P::Began, P::Ended}));
    ASSERT_EQ(seen.where.size(), 5u);
    // Window y is turned over: 800 - 200 = 600 and 800 - 210 = 590. The finger's fractions are
    // scaled first: 0.5 * 480 = 240 and 800 - 0.5 * 800 = 400, and it lifts at 0.25 * 480 = 120.
    EXPECT_EQ(seen.where[0], (Vec2{120, 600}));
    EXPECT_EQ(seen.where[1], (Vec2{130, 590}));
    EXPECT_EQ(seen.where[3], (Vec2{240, 400}));
    EXPECT_EQ(seen.where[4], (Vec2{120, 400}));

    // Escape and Backspace are the back key; held keys repeat, the back key does not.
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_a));
    push(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    run();
    using K = eng::KeyCode;
    // Five key events leave three records: the repeated Escape and the letter A are missing.
    EXPECT_EQ(seen.keys, (std::vector<std::pair<K, bool>>{
                             {K::Back, true}, {K::Back, false}, {K::Back, true}}));

    // Pausing, resuming and quitting take effect in pollEvents itself, with no step of the App
    // needed.
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    backend.pollEvents(app);
    EXPECT_TRUE(app.isPaused());
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    backend.pollEvents(app);
    EXPECT_FALSE(app.isPaused());
    EXPECT_FALSE(app.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    backend.pollEvents(app);
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(Window, ServicesAreLentAndHandedBackWithTheirRecord) {
    App& app = App::instance();
    // The concrete type behind each interface tells whether the App is using the backend's service
    // or another.
    EXPECT_NE(dynamic_cast<eng::SdlAudio*>(&app.audio()), nullptr);
    EXPECT_NE(dynamic_cast<eng::SdlMessageBox*>(&app.messageBox()), nullptr);
    EXPECT_NE(dynamic_cast<eng::TtfTextMetrics*>(&app.textMetrics()), nullptr);
    app.audio().play("missing.wav");
    // Offscreen there is nobody to click a dialog away: it is recorded, not shown.
    app.messageBox().show("Name fail", "file name error");

    // After the stop the App has other services in place, yet they still hold what was played and
    // shown before it.
    backend.stop();
    EXPECT_EQ(dynamic_cast<eng::SdlAudio*>(&app.audio()), nullptr);
    EXPECT_EQ(dynamic_cast<eng::SdlMessageBox*>(&app.messageBox()), nullptr);
    ASSERT_EQ(app.audio().played().size(), 1u);
    EXPECT_EQ(app.audio().played()[0].file, "missing.wav");
    ASSERT_EQ(app.messageBox().shown().size(), 1u);
    // The second argument of show is the title.
    EXPECT_EQ(app.messageBox().shown()[0].title, "file name error");
    EXPECT_FALSE(backend.screenshot(assets.file("none.png")));
}

}  // namespace
