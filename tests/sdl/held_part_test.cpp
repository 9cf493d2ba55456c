// Only the part of a picture that is not fully transparent is held as a texture; the picture
// must draw exactly as before. Each case draws a picture with fully transparent margins and the
// same picture whose margins are all but transparent (alpha 1, so held whole), in turn, and
// compares the frames pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using sdl_testing::describe;
using sdl_testing::Picture;

// A picture of w x h: a ring of colours inside margins of `margin` pixels (more on the left).
void paintWithMargins(const std::string& path, int w, int h, int margin, uint8_t marginAlpha) {
    sdl_testing::writePng(path, w, h, [=](int x, int y) -> eng::Color4B {
        const bool inside = x >= 2 * margin && x < w - margin && y >= margin && y < h - margin;
        if (!inside) return {90, 200, 30, marginAlpha};
        const auto r = static_cast<uint8_t>(40 + 200 * x / w);
        const auto b = static_cast<uint8_t>(40 + 200 * y / h);
        // Soft edges: half transparent on the outer two pixels of the content.
        const bool edge =
            x < 2 * margin + 2 || y < margin + 2 || x >= w - margin - 2 || y >= h - margin - 2;
        return {r, 120, b, static_cast<uint8_t>(edge ? 128 : 255)};
    });
}

struct Case {
    const char* name;
    int w, h, margin;
    eng::Rect part;  // empty: the whole picture
    float scale, rotation;
    bool flipX, flipY, additive;
};

class HeldPart : public sdl_testing::SdlFrame, public ::testing::WithParamInterface<Case> {
  protected:
    Picture draw(const std::string& picture) {
        const Case& c = GetParam();
        auto s = c.part.size.width > 0 ? eng::Sprite::create(picture, c.part)
                                       : eng::Sprite::create(picture);
        s->setPosition(243.3f, 401.7f);
        s->setScale(c.scale);
        s->setRotation(c.rotation);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        s->setAdditive(c.additive);
        // Something under it, for the blending to show on.
        auto under = eng::Sprite::create(sdl_testing::kRedBlue);
        under->setScale(12);
        under->setPosition(240, 400);
        scene->removeAllChildren();
        scene->addChild(under);
        scene->addChild(s);
        return frame();
    }
};

TEST_P(HeldPart, DrawsAsThePictureHeldWhole) {
    const Case& c = GetParam();
    paintWithMargins(assets.file("margins.png"), c.w, c.h, c.margin, 0);
    paintWithMargins(assets.file("whole.png"), c.w, c.h, c.margin, 1);
    const Picture trimmed = draw("margins.png");
    const Picture whole = draw("whole.png");
    ASSERT_EQ(trimmed.w, whole.w);
    int differing = 0;
    std::string first;
    for (int y = 0; y < whole.h; ++y)
        for (int x = 0; x < whole.w; ++x) {
            const eng::Color4B a = trimmed.at(x, y), b = whole.at(x, y);
            // Alpha 1 in the margins may add one level where they are drawn.
            if (sdl_testing::near(a, b, 2)) continue;
            if (differing++ == 0)
                first = std::to_string(x) + "," + std::to_string(y) + ": " + describe(a) +
                        " against " + describe(b);
        }
    EXPECT_EQ(differing, 0) << c.name << ", first at " << first;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, HeldPart,
    ::testing::Values(
        Case{"small, in the atlas", 60, 40, 6, {}, 1, 0, false, false, false},
        Case{"small, scaled and turned", 60, 40, 6, {}, 2.7f, 33, false, false, false},
        Case{"small, flipped both ways, additive", 60, 40, 6, {}, 1.6f, 0, true, true, true},
        Case{"wide, a texture of its own", 440, 90, 20, {}, 1, 0, false, false, false},
        Case{"wide, scaled down and turned", 440, 90, 20, {}, 0.67f, -20, true, false, false},
        Case{"a part cut into the margin", 60, 40, 6, {4, 2, 40, 30}, 3, 10, false, false, false},
        Case{"a part of the margin alone", 60, 40, 6, {0, 0, 10, 5}, 5, 0, false, false, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
