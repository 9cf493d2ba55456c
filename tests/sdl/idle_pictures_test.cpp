// Pictures that no frame drew for a while are let go and come back when drawn again, pictures as
// big as backgrounds too (a palette background keeps its decoded pixels, so it comes back as a
// copy and not a decode).
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Sprite.h"
#include "engine/backend/sdl/TextureCache.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using sdl_testing::describe;
using sdl_testing::kBlue;
using sdl_testing::kRed;
using sdl_testing::kRedBlueBig;
using sdl_testing::kWhite;
using sdl_testing::near;

class IdlePictures : public sdl_testing::SdlFrame {
  protected:
    void SetUp() override {
        SdlFrame::SetUp();
        // Moves every frame, so that every frame is drawn.
        ticker = eng::Sprite::create(kWhite);
        ticker->setPosition(40, 40);
        scene->addChild(ticker);
    }
    // Shows the picture, hides it for longer than the idle time, and reports whether it was
    // let go meanwhile; then shows it again and checks its halves.
    bool letGoWhileHidden(const std::string& picture) {
        auto shown = eng::Sprite::create(picture);
        shown->setPosition(240, 600);
        scene->addChild(shown);
        idleFrames(2);
        const size_t held = backend.picturesHeld();
        shown->setVisible(false);
        idleFrames(static_cast<int>(eng::sdl::TextureCache::kIdleFrames) + 40);
        const bool letGo = backend.picturesHeld() < held;
        shown->setVisible(true);
        auto p = frame();
        EXPECT_TRUE(near(at(p, {236, 600}), kRed)) << picture << " " << describe(at(p, {236, 600}));
        EXPECT_TRUE(near(at(p, {244, 600}), kBlue))
            << picture << " " << describe(at(p, {244, 600}));
        shown->removeFromParent();
        return letGo;
    }
    void idleFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ticker->setPositionX(40 + static_cast<float>(i % 2));
            eng::App::instance().step(eng::App::kFrame);
            backend.draw(eng::App::instance().drawList());
        }
    }
    // Frames until the pictures preloaded are up (decoded on another thread first).
    void waitUntilUp() {
        for (int i = 0; i < 400 && backend.picturesGoingUp() > 0; ++i) {
            idleFrames(1);
            SDL_Delay(5);
        }
        ASSERT_EQ(backend.picturesGoingUp(), 0u);
    }
    eng::Ptr<eng::Sprite> ticker;
};

TEST_F(IdlePictures, AnIdlePictureIsLetGoAndComesBackWhenShownAgain) {
    EXPECT_TRUE(letGoWhileHidden(kRedBlueBig));
}

TEST_F(IdlePictures, ABackgroundSizedPictureIsLetGoToo) {
    const std::string background = "background.png";
    sdl_testing::writePng(assets.file(background), 720, 1280,
                          [](int x, int) { return x < 360 ? kRed : kBlue; });
    EXPECT_TRUE(letGoWhileHidden(background));
}

// Screen changes: the old screen's background goes in the frame the new one's is made, so the
// two are never held at once for the idle time; a picture readied for a coming screen stays.
TEST_F(IdlePictures, ABackgroundNoLongerDrawnGoesWhenTheNextScreensPicturesAreMade) {
    for (const char* name : {"old.png", "new.png", "coming.png"})
        sdl_testing::writePng(assets.file(name), 720, 1280,
                              [](int x, int) { return x < 360 ? kRed : kBlue; });
    auto old = eng::Sprite::create("old.png");
    old->setPosition(240, 400);
    scene->addChild(old);
    idleFrames(2);
    backend.preload({"coming.png"});
    waitUntilUp();
    const size_t held = backend.picturesHeld();  // the ticker, the old and the coming one

    old->removeFromParent();
    auto next = eng::Sprite::create("new.png");
    next->setPosition(240, 400);
    scene->addChild(next);
    auto p = frame();
    EXPECT_EQ(backend.picturesHeld(), held) << "the old background is let go, the coming one kept";
    EXPECT_TRUE(near(at(p, {236, 400}), kRed)) << describe(at(p, {236, 400}));
    // The coming one shows when its screen comes, without loading again.
    auto coming = eng::Sprite::create("coming.png");
    coming->setPosition(240, 400);
    scene->addChild(coming);
    p = frame();
    // It covers the new one, which this frame no longer draws: a readied screen's first frame is
    // a screen change too, and the picture it hides goes with it.
    EXPECT_EQ(backend.picturesHeld(), held - 1);
    EXPECT_TRUE(near(at(p, {244, 400}), kBlue)) << describe(at(p, {244, 400}));
}

// Readying ahead keeps a picture until its screen shows it; from then on it is let go once idle
// like any other, not held for the rest of the readying's time.
TEST_F(IdlePictures, APreloadedPictureOnceShownIsLetGoWhenIdle) {
    const std::string background = "background.png";
    sdl_testing::writePng(assets.file(background), 720, 1280,
                          [](int x, int) { return x < 360 ? kRed : kBlue; });
    backend.preload({background});
    waitUntilUp();
    // Not let go while it waits for its screen, however long that takes.
    idleFrames(static_cast<int>(eng::sdl::TextureCache::kIdleFrames) + 40);
    const size_t held = backend.picturesHeld();
    EXPECT_EQ(held, 2u);
    EXPECT_TRUE(letGoWhileHidden(background));
}

}  // namespace
