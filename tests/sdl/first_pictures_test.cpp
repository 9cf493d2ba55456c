// The first frame's pictures, decoded while the renderer opens, draw exactly as pictures read
// when first drawn: the title's background (a palette picture too big to share a texture) and
// the spark's first frame (a palette with transparent colours, drawn over the background), and
// a picture of the test's own; the small ones in textures of their own, since the first frame
// opens no atlas page. Names never drawn or missing cost nothing. Pictures asked for
// ahead while a first screen runs draw the same when a later frame shows them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

#include "engine/Sprite.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using sdl_testing::kRedBlue;
using sdl_testing::Picture;

constexpr const char* kBackground = "ui/bg_title_a0001.png";
constexpr const char* kSpark = "titleani/title_elec0001.png";

class FirstPictures : public sdl_testing::SdlFrame {
  protected:
    void SetUp() override {
        SdlFrame::SetUp();
        for (const char* name : {kBackground, kSpark}) copyShippedAsset(name);
    }
    // The small scene every check draws: the background, the spark over it, a picture of ours.
    void addScene() {
        for (auto [name, at, scale] : {std::tuple{kBackground, eng::Vec2{240, 400}, 1.0f},
                                       std::tuple{kSpark, eng::Vec2{240, 564}, 1.5f},
                                       std::tuple{kRedBlue, eng::Vec2{240, 200}, 4.0f}}) {
            auto s = eng::Sprite::create(name);
            s->setPosition(at);
            s->setScale(scale);
            scene->addChild(s);
        }
    }
    // Its first frame after a start that decoded `ahead` while it opened.
    Picture firstFrame(std::vector<std::string> ahead) {
        restart({480, 800}, std::move(ahead));
        addScene();
        return frame();
    }
};

TEST_F(FirstPictures, DrawExactlyAsPicturesReadWhenFirstDrawn) {
    const Picture plain = firstFrame({});
    EXPECT_EQ(backend.atlasPages(), 1u);
    const Picture ahead = firstFrame({kBackground, kSpark, kRedBlue, "missing.png", "white.png"});
    // A page for two small pictures would be most of the first frame's work.
    EXPECT_EQ(backend.atlasPages(), 0u);
    ASSERT_EQ(plain.w, 480);
    ASSERT_EQ(plain.h, 800);
    ASSERT_EQ(ahead.w, plain.w);
    ASSERT_EQ(ahead.h, plain.h);
    size_t differing = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i) differing += plain.rgba[i] != ahead.rgba[i];
    EXPECT_EQ(differing, 0u);
    // Not a blank frame: the background shows.
    EXPECT_FALSE(sdl_testing::near(plain.at(240, 400), sdl_testing::kBlack));
}

// Pictures fetched ahead while a first screen runs are decoded meanwhile, and draw exactly as
// pictures read when first drawn once a later frame shows them.
TEST_F(FirstPictures, PicturesFetchedAheadDrawExactlyAsPicturesReadWhenFirstDrawn) {
    const Picture plain = firstFrame({});
    restart({480, 800});
    frame();  // the first screen: nothing yet
    backend.prefetch({kBackground, kSpark, kRedBlue, "missing.png"});
    for (int i = 0; i < 200 && backend.picturesDecodedAhead() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(backend.picturesDecodedAhead(), 3u);
    addScene();
    const Picture later = frame();
    EXPECT_EQ(backend.picturesDecodedAhead(), 0u) << "all three taken by the frame";
    ASSERT_EQ(later.rgba.size(), plain.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i) differing += plain.rgba[i] != later.rgba[i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
