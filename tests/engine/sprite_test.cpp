// Sprites from files, rectangles and sheet frames; picture sheets in their key sets; missing and
// malformed input; frame animations; image sizes read once.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/App.h"
#include "engine/Sprite.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Rect;
using eng::Size;
using eng::Sprite;
using eng::SpriteFrameCache;

// The helpers write sheet text from fragments, so a test can leave a piece out or spoil it and see
// how the loader answers. Expected draw results are read back from the App's draw list, not from
// the sprite.
class SpriteTest : public testing_support::RunningScene {
  protected:
    // The frames text goes inside the "frames" dictionary and meta follows it as a sibling, so
    // meta must bring its own key and dictionary, or be empty for a sheet without metadata. Both
    // are pasted in as they are, with no escaping.
    void sheet(const std::string& name, const std::string& frames, const std::string& meta) {
        assets.write(name, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
                               frames + "</dict>" + meta + "</dict></plist>");
    }
    // The body is raw key and value text, which lets one frame use a different key set from the
    // next, or hold a malformed rectangle.
    static std::string frame(const std::string& name, const std::string& body) {
        return "<key>" + name + "</key><dict>" + body + "</dict>";
    }
    // Gives null unless exactly one command was drawn, so a test that checks for null fails on an
    // extra command as well as on a missing one. The pointer leads into the draw list, so ask
    // again after running more frames.
    const eng::DrawCommand* only() const {
        const auto& c = eng::App::instance().drawList().commands();
        return c.size() == 1 ? &c[0] : nullptr;
    }
};

TEST_F(SpriteTest, AWholePictureIsAsBigAsItsImage) {
    picture("ui/btn.png", 64, 32);
    auto s = scene->add(Sprite::create("ui/btn.png"));
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(s->hasPicture());
    s->setPosition(100, 100);
    s->setFlippedX(true);
    s->setAdditive(true);
    frames(1);
    const eng::DrawCommand* c = only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, eng::DrawKind::Sprite);
    EXPECT_EQ(c->texture, "ui/btn.png");
    EXPECT_EQ(c->texRect, Rect(0, 0, 64, 32));
    EXPECT_EQ(c->size, Size(64, 32));
    EXPECT_TRUE(c->flipX);
    EXPECT_TRUE(c->additive);
    // The anchor is the middle, so the corner lies half a size back from the position: 100 - 32 =
    // 68 and 100 - 16 = 84. The flip travels as a flag and leaves the corner where it was.
    EXPECT_EQ(c->transform.apply({0, 0}), eng::Vec2(68, 84));
}

TEST_F(SpriteTest, ARectangleOfAnImageAndMovingIt) {
    picture("light/light3.png", 288, 96);
    auto s = Sprite::create("light/light3.png", {96, 0, 96, 96});
    EXPECT_EQ(s->getContentSize(), Size(96, 96));
    // The image holds three cells of 96 across; this moves from the second to the third while the
    // texture stays the same.
    s->setTextureRect({192, 0, 96, 96});
    EXPECT_EQ(s->getTextureRect(), Rect(192, 0, 96, 96));
    EXPECT_EQ(s->getTexture(), "light/light3.png");
}

TEST_F(SpriteTest, MissingPicturesGiveEmptySpritesThatDrawNothing) {
    // Four ways to end up without a picture: an absent file, an absent file with an explicit
    // rectangle, an unknown frame name, and a file that is there but is no image. All must give a
    // usable sprite, not null, because the loop below calls methods on each.
    auto whole = scene->add(Sprite::create("nope.png"));
    auto part = scene->add(Sprite::create("nope.png", {0, 0, 10, 10}));
    auto named = scene->add(Sprite::createWithFrameName("no such frame"));
    assets.write("broken.png", "not a png at all");
    auto broken = scene->add(Sprite::create("broken.png"));
    for (Sprite* s : {whole, part, named, broken}) {
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        EXPECT_FALSE(s->hasPicture());
    }
    // A rectangle alone must not make a sprite drawable when its image could not be read.
    part->setTextureRect({0, 0, 5, 5});
    EXPECT_FALSE(part->hasPicture());
    frames(1);
    // The four sprites are still in the scene and visible, so a count of zero shows that they were
    // skipped while drawing.
    EXPECT_EQ(eng::App::instance().drawList().size(), 0u);
}

TEST_F(SpriteTest, ImageSizesAreReadOnce) {
    picture("a.png", 12, 34);
    EXPECT_EQ(eng::imageSize("a.png"), Size(12, 34));
    // With the file gone, the right size can come only from what the first call remembered.
    std::filesystem::remove(assets.file("a.png"));
    EXPECT_EQ(eng::imageSize("a.png"), Size(12, 34));
    eng::clearImageSizes();
    // Once the sizes are forgotten the file is looked up again, and a missing file gives a zero
    // size.
    EXPECT_EQ(eng::imageSize("a.png"), Size(0, 0));
}

TEST_F(SpriteTest, SheetFramesInEveryKeySet) {
    picture("light/light.png", 512, 512);
    // The first three entries each spell their rectangle with other keys: "frame", "textureRect",
    // and separate x, y, width and height. The third also mixes integer and real numbers. The
    // fourth has unbalanced braces.
    sheet("light/light.plist",
          frame("body.png",
                "<key>frame</key><string>{{0,0},{96,96}}</string>"
                "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                "<key>sourceSize</key><string>{96,96}</string>") +
              frame("turned.png",
                    "<key>textureRect</key><string>{{96,0},{40,20}}</string>"
                    "<key>textureRotated</key><true/>"
                    "<key>spriteOffset</key><string>{1,-2}</string>"
                    "<key>spriteSourceSize</key><string>{50,30}</string>") +
              frame("old.png",
                    "<key>x</key><integer>200</integer><key>y</key><integer>10</integer>"
                    "<key>width</key><integer>30</integer><key>height</key><real>40</real>"
                    "<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>") +
              frame("bad.png", "<key>frame</key><string>{{0,0}</string>"),
          "<key>metadata</key><dict><key>format</key><integer>2</integer>"
          "<key>textureFileName</key><string>light.png</string></dict>");
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // One malformed entry does not refuse the whole sheet: loading succeeds here, and "bad.png" is
    // simply absent from the cache further down.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("light/light.plist"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("light/light.plist"));  // twice is harmless

    const eng::SpriteFrame* body = cache.getSpriteFrame("body.png");
    ASSERT_NE(body, nullptr);
    // The metadata says "light.png", which is taken as relative to the folder of the sheet, hence
    // "light/light.png".
    EXPECT_EQ(body->texture, "light/light.png");
    EXPECT_EQ(body->rect, Rect(0, 0, 96, 96));
    EXPECT_FALSE(body->rotated);

    const eng::SpriteFrame* turned = cache.getSpriteFrame("turned.png");
    ASSERT_NE(turned, nullptr);
    // A rotated frame keeps its rectangle as written, 40 by 20; width and height are not swapped,
    // and the rotated flag tells the rest.
    EXPECT_EQ(turned->rect, Rect(96, 0, 40, 20));
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->offset, eng::Vec2(1, -2));
    EXPECT_EQ(turned->originalSize, Size(50, 30));

    const eng::SpriteFrame* old = cache.getSpriteFrame("old.png");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->rect, Rect(200, 10, 30, 40));
    // This key set has no untrimmed size, so the size of the rectangle, 30 by 40, stands in for
    // it.
    EXPECT_EQ(old->originalSize, Size(30, 40));

    EXPECT_EQ(cache.getSpriteFrame("bad.png"), nullptr);

    auto s = scene->add(Sprite::createWithFrameName("body.png"));
    EXPECT_EQ(s->getContentSize(), Size(96, 96));
    EXPECT_EQ(s->getSpriteFrame().rect, Rect(0, 0, 96, 96));
}

TEST_F(SpriteTest, ASheetWithoutMetadataUsesItsOwnName) {
    picture("fx/sparks.png", 64, 64);
    sheet("fx/sparks.plist", frame("s", "<key>frame</key><string>{{0,0},{8,8}}</string>"), "");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("fx/sparks.plist"));
    // With no texture name given, the picture is the path of the sheet with its extension changed:
    // "fx/sparks.plist" leads to "fx/sparks.png".
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrame("s")->texture, "fx/sparks.png");
}

TEST_F(SpriteTest, MissingOrMalformedSheetsAreRefused) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("none.plist"));
    // This text stops with its elements still open, so it is not well-formed; the next one is
    // well-formed but has no "frames" key. Both must be refused.
    assets.write("cut.plist", "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>");
    EXPECT_FALSE(cache.addSpriteFramesWithFile("cut.plist"));
    assets.write("noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    EXPECT_FALSE(cache.addSpriteFramesWithFile("noframes.plist"));
    // A sheet that failed may be tried again once it is there.
    picture("late.png", 16, 16);
    sheet("none.plist", frame("late", "<key>frame</key><string>{{0,0},{4,4}}</string>"),
          "<key>metadata</key><dict><key>textureFileName</key><string>late.png</string></dict>");
    EXPECT_TRUE(cache.addSpriteFramesWithFile("none.plist"));
    cache.clear();
    EXPECT_EQ(cache.getSpriteFrame("late"), nullptr);
}

TEST_F(SpriteTest, ATrimmedFrameSitsInsideItsUntrimmedBox) {
    picture("sheet.png", 128, 128);
    // The values are texture, rectangle, rotated, offset and untrimmed size: a 20 by 10 piece cut
    // from a picture that was 40 by 30.
    eng::SpriteFrame f{"sheet.png", {10, 10, 20, 10}, false, {3, 2}, {40, 30}};
    auto s = scene->add(Sprite::createWithFrame(f));
    // With the anchor in the corner and no position set, the transform below gives the place of
    // the piece within its box directly.
    s->setAnchorPoint({0, 0});
    EXPECT_EQ(s->getContentSize(), Size(40, 30));
    frames(1);
    ASSERT_NE(only(), nullptr);
    EXPECT_EQ(only()->size, Size(20, 10));
    // Centred in 40 x 30 is (10, 10); the offset moves it by (3, 2).
    EXPECT_EQ(only()->transform.apply({0, 0}), eng::Vec2(13, 12));
    s->setFlippedX(true);
    frames(1);
    // Flipping mirrors the offset along x as well: 10 - 3 = 7, while y stays at 10 + 2 = 12.
    // Without that, a flipped trimmed sprite would jump sideways.
    EXPECT_EQ(only()->transform.apply({0, 0}), eng::Vec2(7, 12));
}

TEST_F(SpriteTest, AnimationsFromFilesKeepTheirTiming) {
    picture("f1.png", 10, 20);
    auto a = eng::Animation::createFromFiles({"f1.png", "missing.png", "f1.png"}, 0.1f);
    ASSERT_EQ(a->frames.size(), 3u);
    EXPECT_EQ(a->frames[0].rect, Rect(0, 0, 10, 20));
    // A missing picture keeps its place as an empty frame. Dropping it would shorten the animation
    // to 0.2 seconds and bring the later frames forward.
    EXPECT_EQ(a->frames[1].rect.size, Size(0, 0));
    EXPECT_FLOAT_EQ(a->duration(), 0.3f);
    EXPECT_TRUE(a->restoreOriginalFrame);
}

}  // namespace
