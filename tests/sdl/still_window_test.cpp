// A still scene is drawn once: later frames present nothing new, yet the window (and its
// screenshots) keep showing it; a change, a resize or a window event draws again at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Sprite.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using sdl_testing::describe;
using sdl_testing::kBlack;
using sdl_testing::kWhite;
using sdl_testing::near;

class StillWindow : public sdl_testing::SdlFrame {
  protected:
    void SetUp() override {
        SdlFrame::SetUp();
        square = eng::Sprite::create(kWhite);
        square->setPosition(100, 700);
        scene->addChild(square);
    }
    eng::Ptr<eng::Sprite> square;
};

TEST_F(StillWindow, FramesOfAStillSceneAreSkippedAndTheLastOneStaysShown) {
    frame();
    const uint64_t skippedBefore = backend.skippedFrames();
    sdl_testing::Picture p;
    for (int i = 0; i < 5; ++i) p = frame();
    EXPECT_EQ(backend.skippedFrames(), skippedBefore + 5);
    EXPECT_TRUE(near(at(p, {100, 700}), {255, 255, 255, 255})) << describe(at(p, {100, 700}));
}

TEST_F(StillWindow, AChangeIsDrawnOnItsOwnFrame) {
    frame();
    frame();
    square->setPosition(300, 700);
    const uint64_t skipped = backend.skippedFrames();
    auto p = frame();
    EXPECT_EQ(backend.skippedFrames(), skipped);
    EXPECT_TRUE(near(at(p, {300, 700}), {255, 255, 255, 255})) << describe(at(p, {300, 700}));
    EXPECT_TRUE(near(at(p, {100, 700}), kBlack)) << describe(at(p, {100, 700}));
}

TEST_F(StillWindow, AWindowEventOrAResizeDrawsTheStillFrameAgain) {
    frame();
    frame();
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(backend.window());
    SDL_PushEvent(&exposed);
    backend.pollEvents(eng::App::instance());
    uint64_t skipped = backend.skippedFrames();
    frame();
    EXPECT_EQ(backend.skippedFrames(), skipped) << "after the window was uncovered";

    SDL_SetWindowSize(backend.window(), 240, 400);
    backend.pollEvents(eng::App::instance());
    skipped = backend.skippedFrames();
    auto p = frame();
    EXPECT_EQ(backend.skippedFrames(), skipped) << "after a resize";
    EXPECT_EQ(p.w, static_cast<int>(backend.frameSize().width));
}

// Lists made by hand carry no revision: each one is drawn.
TEST_F(StillWindow, AListWithoutARevisionIsAlwaysDrawn) {
    eng::DrawList list;
    drawAndRead(list);
    const uint64_t skipped = backend.skippedFrames();
    drawAndRead(list);
    EXPECT_EQ(backend.skippedFrames(), skipped);
}

}  // namespace
