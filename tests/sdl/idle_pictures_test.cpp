// Pictures that no frame drew for a while are let go and come back when drawn again, pictures as
// big as backgrounds too (a palette background keeps its decoded pixels, so it comes back as a
// copy and not a decode).
#include <gtest/gtest.h>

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

}  // namespace
