// Pictures in the frame: colour tint, opacity, turning and mirroring, drawing order, additive
// blending and clipping, under each renderer.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/Sprite.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::Color4B;
using eng::Vec2;
using sdl_testing::describe;
using sdl_testing::kBlack;
using sdl_testing::kBlue;
using sdl_testing::kRed;
using sdl_testing::kWhite;
using sdl_testing::near;

class SpriteDrawing : public sdl_testing::RendererFrame {};

TEST_P(SpriteDrawing, TintAndOpacityColourThePicture) {
    auto tinted = eng::Sprite::create(kWhite);
    tinted->setPosition(100, 700);
    tinted->setColor({255, 202, 38});
    scene->addChild(tinted);
    auto faded = eng::Sprite::create(kWhite);
    faded->setPosition(300, 700);
    faded->setOpacity(128);
    scene->addChild(faded);

    auto p = frame();
    EXPECT_TRUE(near(at(p, {100, 700}), {255, 202, 38, 255})) << describe(at(p, {100, 700}));
    EXPECT_TRUE(near(at(p, {300, 700}), {128, 128, 128, 255})) << describe(at(p, {300, 700}));
    EXPECT_TRUE(near(at(p, {200, 700}), kBlack));
}

struct Turn {
    const char* name;
    std::function<eng::Ptr<eng::Sprite>()> make;
    std::function<void(eng::Sprite&)> change;
    Vec2 red, blue;  // where the halves land, relative to the sprite's position
};

void PrintTo(const Turn& t, std::ostream* os) {
    *os << t.name;
}

class SpriteTurns : public sdl_testing::SdlFrame, public ::testing::WithParamInterface<Turn> {};

TEST_P(SpriteTurns, HalvesLandWhereTheTransformPutsThem) {
    const Turn& t = GetParam();
    auto s = t.make();
    s->setPosition(240, 400);
    s->setScale(6);  // 192 x 96
    t.change(*s);
    scene->addChild(s);
    auto p = frame();
    const Vec2 c{240, 400};
    EXPECT_TRUE(near(at(p, c + t.red), kRed, 8)) << describe(at(p, c + t.red));
    EXPECT_TRUE(near(at(p, c + t.blue), kBlue, 8)) << describe(at(p, c + t.blue));
}

auto plain = [] { return eng::Sprite::create(sdl_testing::kRedBlue); };
auto turnedInSheet = [] {
    eng::SpriteFrame f;
    f.texture = sdl_testing::kRedBlueTurned;
    f.rect = {0, 0, 32, 16};
    f.rotated = true;
    f.originalSize = {32, 16};
    return eng::Sprite::createWithFrame(f);
};

INSTANTIATE_TEST_SUITE_P(
    Transforms, SpriteTurns,
    ::testing::Values(
        Turn{"Upright", plain, [](eng::Sprite&) {}, {-40, 0}, {40, 0}},
        Turn{"MirroredByScale", plain, [](eng::Sprite& s) { s.setScaleX(-6); }, {40, 0}, {-40, 0}},
        Turn{"FlippedX", plain, [](eng::Sprite& s) { s.setFlippedX(true); }, {40, 0}, {-40, 0}},
        Turn{"UpsideDown", plain, [](eng::Sprite& s) { s.setScaleY(-6); }, {-40, 0}, {40, 0}},
        // Clockwise: the left half goes up.
        Turn{"Turned90", plain, [](eng::Sprite& s) { s.setRotation(90); }, {0, 40}, {0, -40}},
        // Mirrored first, then turned: the red half, now on the right, goes down.
        Turn{"MirroredThenTurned",
             plain,
             [](eng::Sprite& s) {
                 s.setScaleX(-6);
                 s.setRotation(90);
             },
             {0, -40},
             {0, 40}},
        Turn{"StoredTurnedInASheet", turnedInSheet, [](eng::Sprite&) {}, {-40, 0}, {40, 0}},
        Turn{"BigPictureOfItsOwn",
             [] { return eng::Sprite::create(sdl_testing::kRedBlueBig); },
             [](eng::Sprite& s) { s.setScale(0.5f); },
             {-40, 0},
             {40, 0}},
        Turn{"StoredTurnedAndFlipped",
             turnedInSheet,
             [](eng::Sprite& s) { s.setFlippedX(true); },
             {40, 0},
             {-40, 0}}),
    [](const ::testing::TestParamInfo<Turn>& i) { return std::string(i.param.name); });

TEST_P(SpriteDrawing, LaterPicturesCoverEarlierOnesAndAdditiveAdds) {
    auto under = eng::Sprite::create(kWhite);
    under->setColor({255, 0, 0});
    under->setPosition(200, 400);
    auto over = eng::Sprite::create(kWhite);
    over->setColor({0, 0, 255});
    over->setPosition(216, 400);
    scene->addChild(under);
    scene->addChild(over);
    auto glow = eng::Sprite::create(kWhite);
    glow->setColor({255, 0, 0});
    glow->setAdditive(true);
    glow->setPosition(232, 400);
    scene->addChild(glow);

    auto p = frame();
    EXPECT_TRUE(near(at(p, {190, 400}), kRed)) << describe(at(p, {190, 400}));
    EXPECT_TRUE(near(at(p, {210, 400}), kBlue)) << describe(at(p, {210, 400}));
    EXPECT_TRUE(near(at(p, {225, 400}), {255, 0, 255, 255})) << describe(at(p, {225, 400}));

    // A higher local z draws later, whatever the order of arrival.
    under->setLocalZOrder(1);
    p = frame();
    EXPECT_TRUE(near(at(p, {210, 400}), kRed)) << describe(at(p, {210, 400}));
}

TEST_P(SpriteDrawing, DifferentSmallPicturesShareOneDrawCall) {
    const char* pictures[] = {kWhite, sdl_testing::kRedBlue, sdl_testing::kRedBlueTurned};
    for (int i = 0; i < 60; ++i) {
        auto s = eng::Sprite::create(pictures[i % 3]);
        s->setPosition(20 + (i % 10) * 44, 100 + (i / 10) * 60);
        s->setRotation(i * 7.0f);
        scene->addChild(s);
    }
    auto p = frame();
    EXPECT_EQ(backend.lastDrawCalls(), 1u);
    // Still each its own picture: the first is white, the second red on its left.
    EXPECT_TRUE(near(at(p, {20, 100}), {255, 255, 255, 255})) << describe(at(p, {20, 100}));
    EXPECT_TRUE(near(at(p, {58, 100}), kRed, 8)) << describe(at(p, {58, 100}));
}

TEST_P(SpriteDrawing, PicturesOutsideTheFrameDoNotBreakTheBatch) {
    for (Vec2 where : {Vec2{100, 400}, Vec2{-40, 400}, Vec2{240, 860}, Vec2{300, 400}}) {
        auto s = eng::Sprite::create(kWhite);
        s->setPosition(where);
        // The ones outside blend differently, which would take draw calls of their own.
        s->setAdditive(!eng::Rect{0, 0, 480, 800}.containsPoint(where));
        scene->addChild(s);
    }
    auto p = frame();
    EXPECT_EQ(backend.lastDrawCalls(), 1u);
    EXPECT_TRUE(near(at(p, {100, 400}), {255, 255, 255, 255})) << describe(at(p, {100, 400}));
    EXPECT_TRUE(near(at(p, {300, 400}), {255, 255, 255, 255})) << describe(at(p, {300, 400}));
}

TEST_P(SpriteDrawing, ClipKeepsCommandsInsideTheirRectangle) {
    eng::DrawList list;
    eng::DrawCommand fill;
    fill.kind = eng::DrawKind::Rect;
    fill.size = {480, 800};
    fill.color = {0, 255, 0};
    fill.clip = eng::Rect{100, 100, 50, 50};
    list.push(fill);
    eng::DrawCommand hidden = fill;  // clipped to nothing
    hidden.color = {255, 0, 0};
    hidden.clip = eng::Rect{300, 300, 0, 40};
    list.push(hidden);

    auto p = drawAndRead(list);
    EXPECT_TRUE(near(at(p, {125, 125}), {0, 255, 0, 255})) << describe(at(p, {125, 125}));
    for (Vec2 outside : {Vec2{95, 125}, Vec2{155, 125}, Vec2{125, 95}, Vec2{125, 155},
                         Vec2{300, 320}, Vec2{400, 600}})
        EXPECT_TRUE(near(at(p, outside), kBlack)) << outside.x << ", " << outside.y;
}

// A glow grown over the whole screen: SDL's software renderer used to fill triangles this big from
// texels far outside the picture (and crashed when those lay outside the texture's memory).
TEST_P(SpriteDrawing, APictureScaledFarPastTheFrameStillShowsItsMiddle) {
    // 32 x 16 from the middle of the big picture, red then blue: texels far from the texture's
    // corner, which is what made the arithmetic overflow.
    eng::SpriteFrame f;
    f.texture = sdl_testing::kRedBlueBig;
    f.rect = {304, 8, 32, 16};
    f.originalSize = {32, 16};
    auto s = eng::Sprite::createWithFrame(f);
    s->setPosition(240, 400);
    s->setScale(120);  // 3,840 x 1,920 pixels; the halves blend within 60 pixels of the middle
    scene->addChild(s);
    auto p = frame();
    for (Vec2 red : {Vec2{20, 20}, Vec2{120, 400}, Vec2{160, 780}})
        EXPECT_TRUE(near(at(p, red), kRed, 8))
            << red.x << ", " << red.y << ": " << describe(at(p, red));
    for (Vec2 blue : {Vec2{320, 20}, Vec2{360, 400}, Vec2{460, 780}})
        EXPECT_TRUE(near(at(p, blue), kBlue, 8))
            << blue.x << ", " << blue.y << ": " << describe(at(p, blue));
}

INSTANTIATE_TEST_SUITE_P(Renderers, SpriteDrawing,
                         ::testing::Values("opengles2", "opengl", "software"));

}  // namespace
