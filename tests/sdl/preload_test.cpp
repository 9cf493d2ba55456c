// Big pictures preloaded for the next screen go up a band of rows a frame, and once shown draw
// exactly as pictures loaded by the frame that first draws them: a palette background (the
// shipped title's) and a background of full colour of the test's own. One drawn before all its
// bands are up is finished at once, never shown in part. A palette background let go while its
// screen is away comes back from its kept pixels, the same again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

#include "engine/Sprite.h"
#include "engine/backend/sdl/PictureUpload.h"
#include "engine/backend/sdl/TextureCache.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using sdl_testing::Picture;

constexpr const char* kPaletteBackground = "ui/bg_title_a0001.png";
constexpr const char* kColourBackground = "colour.png";

class Preload : public sdl_testing::SdlFrame {
  protected:
    void SetUp() override {
        SdlFrame::SetUp();
        copyShippedAsset(kPaletteBackground);
        // Rows and columns of every shade, half transparent in its lower part.
        sdl_testing::writePng(assets.file(kColourBackground), 720, 1280, [](int x, int y) {
            return eng::Color4B{static_cast<uint8_t>(x * 255 / 719), static_cast<uint8_t>(y % 256),
                                static_cast<uint8_t>((x + y) % 256),
                                static_cast<uint8_t>(y < 640 ? 255 : 128)};
        });
    }
    // A fresh backend and scene, with a picture that moves in idle frames so that each is drawn.
    void restartWithTicker() {
        restart({480, 800});
        ticker = eng::Sprite::create(sdl_testing::kWhite);
        ticker->setPosition(40, 40);
        scene->addChild(ticker);
    }
    // Both backgrounds, the colour one over the left half of the palette one, made smaller so
    // that filtering reads every band.
    void addScene() {
        for (auto [name, at, scale] : {std::tuple{kPaletteBackground, eng::Vec2{240, 400}, 0.7f},
                                       std::tuple{kColourBackground, eng::Vec2{120, 400}, 0.45f}}) {
            auto s = eng::Sprite::create(name);
            s->setPosition(at);
            s->setScale(scale);
            scene->addChild(s);
        }
    }
    // Frames in which only the ticker moves (so each is drawn).
    void idleFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ticker->setPositionX(40 + static_cast<float>(i % 2));
            frame();
        }
    }
    // The scene as a frame shows it when its pictures load with that frame.
    Picture loadedWhenDrawn() {
        restartWithTicker();
        addScene();
        ticker->setVisible(false);
        Picture p = frame();
        // Not a blank frame: both show.
        EXPECT_FALSE(sdl_testing::near(at(p, {400, 400}), sdl_testing::kBlack));
        EXPECT_FALSE(sdl_testing::near(at(p, {60, 300}), sdl_testing::kBlack));
        return p;
    }
    static size_t differing(const Picture& a, const Picture& b) {
        EXPECT_EQ(a.rgba.size(), b.rgba.size());
        size_t n = 0;
        for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) n += a.rgba[i] != b.rgba[i];
        return n;
    }
    eng::Ptr<eng::Sprite> ticker;
};

TEST_F(Preload, BigPicturesGoUpOverFramesAndDrawExactlyAsPicturesLoadedWhenDrawn) {
    const Picture plain = loadedWhenDrawn();
    restartWithTicker();
    frame();
    backend.preload({kPaletteBackground, kColourBackground, "missing.png"});
    int frames = 0;
    for (; frames < 600 && backend.picturesGoingUp() > 0; ++frames) idleFrames(1);
    EXPECT_EQ(backend.picturesGoingUp(), 0u);
    // 1280 rows each, a band of rows a frame.
    EXPECT_GE(frames, 2 * 1280 / eng::sdl::PictureUpload::kBandRows);
    const size_t held = backend.picturesHeld();
    ticker->setVisible(false);
    addScene();
    const Picture later = frame();
    EXPECT_EQ(backend.picturesHeld(), held) << "nothing left to load";
    EXPECT_EQ(differing(plain, later), 0u);
}

TEST_F(Preload, APictureDrawnBeforeAllItsRowsAreUpIsFinishedAtOnce) {
    const Picture plain = loadedWhenDrawn();
    restartWithTicker();
    frame();
    backend.preload({kPaletteBackground, kColourBackground});
    for (int i = 0; i < 200 && backend.picturesGoingUp() == 2; ++i) idleFrames(1);
    ASSERT_GT(backend.picturesGoingUp(), 0u) << "the test needs pictures still going up";
    ticker->setVisible(false);
    addScene();
    EXPECT_EQ(differing(plain, frame()), 0u);
}

TEST_F(Preload, APaletteBackgroundLetGoComesBackTheSame) {
    const Picture plain = loadedWhenDrawn();
    ticker->setVisible(true);
    for (const auto& child : scene->children())
        if (child != ticker) child->setVisible(false);
    const size_t held = backend.picturesHeld();
    idleFrames(static_cast<int>(eng::sdl::TextureCache::kIdleFrames) + 40);
    EXPECT_EQ(backend.picturesHeld(), held - 1) << "both backgrounds let go, the ticker held";
    for (const auto& child : scene->children()) child->setVisible(child != ticker);
    EXPECT_EQ(differing(plain, frame()), 0u);
}

// A screen's pictures are asked for again each time it comes back. One let go while its screen
// was away is decoded ahead again, not read by the frame that puts it up; one still up is not
// decoded a second time.
TEST_F(Preload, APictureAskedForAgainAfterItWasLetGoIsDecodedAheadAgain) {
    restartWithTicker();
    frame();
    backend.preload({kColourBackground});
    for (int i = 0; i < 600 && backend.picturesGoingUp() > 0; ++i) idleFrames(1);
    auto shown = eng::Sprite::create(kColourBackground);
    scene->addChild(shown);
    frame();
    shown->setVisible(false);
    idleFrames(static_cast<int>(eng::sdl::TextureCache::kIdleFrames) + 40);
    ASSERT_EQ(backend.picturesHeld(), 1u) << "only the ticker is left";

    backend.prefetch({kColourBackground, sdl_testing::kWhite});
    for (int i = 0; i < 200 && backend.picturesDecodedAhead() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(backend.picturesDecodedAhead(), 1u) << "the background again, not the ticker's";
}

// The screen a preloaded background belongs to comes in: the frame that first draws it lets go of
// the big pictures the screen left behind drew, as a frame that loads a picture does; not only
// once they have been idle a while, with both screens' held meanwhile.
TEST_F(Preload, AReadiedBackgroundFirstDrawnLetsGoOfTheOneItReplaces) {
    restartWithTicker();
    auto before = eng::Sprite::create(kPaletteBackground);
    scene->addChild(before);
    frame();
    backend.preload({kColourBackground});
    for (int i = 0; i < 600 && backend.picturesGoingUp() > 0; ++i) idleFrames(1);
    ASSERT_EQ(backend.picturesHeld(), 3u) << "the ticker and both backgrounds";
    before->setVisible(false);
    scene->addChild(eng::Sprite::create(kColourBackground));
    frame();
    EXPECT_EQ(backend.picturesHeld(), 2u) << "the ticker and the new background";
}

// A picture the cache can make again without its file (a palette background from its kept
// pixels, a shade from its kept columns) is not decoded ahead when its screen is asked for again:
// the copy would only wait, never taken, for as long as asks are kept.
TEST_F(Preload, APictureKeptBesideItsTextureIsNotDecodedAheadAgain) {
    constexpr const char* kShade = "shade.png";
    sdl_testing::writePng(assets.file(kShade), 720, 1280, [](int, int y) {
        return eng::Color4B{static_cast<uint8_t>(y % 256), 40, 90, 255};
    });
    for (const char* name : {kPaletteBackground, kShade}) {
        restartWithTicker();
        auto shown = eng::Sprite::create(name);
        scene->addChild(shown);
        const Picture before = frame();
        shown->setVisible(false);
        idleFrames(static_cast<int>(eng::sdl::TextureCache::kIdleFrames) + 40);
        ASSERT_EQ(backend.picturesHeld(), 1u) << name << ": only the ticker is left";

        backend.preload({name});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(backend.picturesDecodedAhead(), 0u) << name;
        for (int i = 0; i < 600 && backend.picturesGoingUp() > 0; ++i) idleFrames(1);
        EXPECT_EQ(backend.picturesDecodedAhead(), 0u) << name;
        ticker->setPosition(40, 40);
        shown->setVisible(true);
        EXPECT_EQ(differing(before, frame()), 0u) << name << " comes back the same";
    }
}

// Pictures decoded ahead for a screen that never came go a while after they were asked for,
// even while later asks for other screens keep the decoding going.
TEST_F(Preload, PicturesDecodedAheadAndNeverShownGoAfterAWhileWhateverComesLater) {
    restartWithTicker();
    frame();
    backend.prefetch({kColourBackground});
    for (int i = 0; i < 200 && backend.picturesDecodedAhead() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(backend.picturesDecodedAhead(), 1u);
    const int half = static_cast<int>(eng::SdlBackend::kPrefetchFrames / 2);
    idleFrames(half);
    backend.prefetch({kPaletteBackground});
    for (int i = 0; i < 200 && backend.picturesDecodedAhead() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(backend.picturesDecodedAhead(), 2u);
    idleFrames(half + 10);
    EXPECT_EQ(backend.picturesDecodedAhead(), 1u) << "the later one only";
}

}  // namespace
