// Text in the frame: the glyphs inside the label's box and nowhere else, at any pixel density,
// placed by the alignment, with the text colour, outline and shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::Color4B;
using eng::Vec2;

bool lit(Color4B c) {
    return c.r > 40 || c.g > 40 || c.b > 40;
}

// The lit pixels of a frame, and their bounds in world units.
struct LitArea {
    int count = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

class LabelDrawing : public sdl_testing::SdlFrameWithFont {
  protected:
    // Pixels are converted back to world units through the frame's own scale.
    LitArea litArea(const sdl_testing::Picture& p) const {
        const eng::App& app = eng::App::instance();
        const float unitsPerPixel = app.visibleSize().width / backend.frameSize().width;
        LitArea a;
        for (int y = 0; y < p.h; ++y) {
            for (int x = 0; x < p.w; ++x) {
                if (!lit(p.at(x, y))) continue;
                ++a.count;
                const float wx = app.visibleOrigin().x + (x + 0.5f) * unitsPerPixel;
                const float wy = app.visibleOrigin().y + (p.h - y - 0.5f) * unitsPerPixel;
                a.minX = std::min(a.minX, wx);
                a.maxX = std::max(a.maxX, wx);
                a.minY = std::min(a.minY, wy);
                a.maxY = std::max(a.maxY, wy);
            }
        }
        return a;
    }
};

class LabelDensity : public LabelDrawing, public ::testing::WithParamInterface<eng::Size> {};

TEST_P(LabelDensity, GlyphsLieInsideTheLabelsBoxOnly) {
    restart(GetParam());
    auto label = eng::Label::createWithTTF("Wattsome 42", kFont, 40);
    label->setPosition(240, 400);
    scene->addChild(label);
    auto p = frame();
    const eng::Rect box = label->getBoundingBox();
    ASSERT_GT(box.size.width, 100);
    const LitArea a = litArea(p);
    // Enough ink for the letters, and none outside the measured box (a pixel of slack).
    const float slack = eng::App::instance().visibleSize().width / backend.frameSize().width;
    EXPECT_GT(a.count, 300);
    EXPECT_GE(a.minX, box.minX() - slack);
    EXPECT_LE(a.maxX, box.maxX() + slack);
    EXPECT_GE(a.minY, box.minY() - slack);
    EXPECT_LE(a.maxY, box.maxY() + slack);
    // The letters span the text's width, so the box is not merely a bound on a small blot.
    EXPECT_GT(a.maxX - a.minX, box.size.width * 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelDensity,
                         ::testing::Values(eng::Size{480, 800}, eng::Size{1080, 2340}),
                         [](const ::testing::TestParamInfo<eng::Size>& i) {
                             return std::to_string(static_cast<int>(i.param.width)) + "x" +
                                    std::to_string(static_cast<int>(i.param.height));
                         });

struct Alignment {
    const char* name;
    eng::HAlign h;
    eng::VAlign v;
    Vec2 centre;  // where the text's centre lands, relative to the box's centre, in box halves
};

void PrintTo(const Alignment& a, std::ostream* os) {
    *os << a.name;
}

class LabelAlignment : public LabelDrawing, public ::testing::WithParamInterface<Alignment> {};

TEST_P(LabelAlignment, TextSitsInTheBoxWhereTheAlignmentSays) {
    const Alignment& al = GetParam();
    auto label = eng::Label::createWithTTF("Hi", kFont, 30, {300, 200}, al.h, al.v);
    label->setPosition(240, 400);
    scene->addChild(label);
    const LitArea a = litArea(frame());
    ASSERT_GT(a.count, 50);
    EXPECT_GE(a.minX, 90 - 1);
    EXPECT_LE(a.maxX, 390 + 1);
    EXPECT_GE(a.minY, 300 - 1);
    EXPECT_LE(a.maxY, 500 + 1);
    const Vec2 centre{((a.minX + a.maxX) / 2 - 240) / 150, ((a.minY + a.maxY) / 2 - 400) / 100};
    EXPECT_NEAR(centre.x, al.centre.x, 0.25f);
    EXPECT_NEAR(centre.y, al.centre.y, 0.35f);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LabelAlignment,
    ::testing::Values(Alignment{"LeftTop", eng::HAlign::Left, eng::VAlign::Top, {-0.85f, 0.75f}},
                      Alignment{"Centred", eng::HAlign::Center, eng::VAlign::Center, {0, 0}},
                      Alignment{
                          "RightBottom", eng::HAlign::Right, eng::VAlign::Bottom, {0.85f, -0.75f}}),
    [](const ::testing::TestParamInfo<Alignment>& i) { return std::string(i.param.name); });

// Labels share texture pages that are emptied when full; every label drawn after that must be
// set again, the ones whose text did not change too.
TEST_F(LabelDrawing, TextChangedMoreOftenThanThePagesHoldStillDrawsEveryLabel) {
    auto steady = eng::Label::createWithTTF("Ohm", kFont, 40);
    steady->setPosition(60, 700);
    scene->addChild(steady);
    // Seven lines across a wide box fill most of a page's share, so a few dozen texts fill
    // the pages.
    auto counter = eng::Label::createWithTTF("0", kFont, 40, {460, 0});
    counter->setPosition(240, 300);
    scene->addChild(counter);
    eng::App& app = eng::App::instance();
    for (int i = 1; i <= 80; ++i) {
        counter->setString(std::to_string(i) + "\nA\nB\nC\nD\nE\nF");
        app.step(eng::App::kFrame);
        backend.draw(app.drawList());
    }
    counter->setString("Moves 81");
    auto p = frame();
    int top = 0, bottom = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (lit(p.at(x, y))) ++(y < 200 ? top : bottom);
    EXPECT_GT(top, 200) << "the unchanged label";
    EXPECT_GT(bottom, 300) << "the changing one";
}

TEST_F(LabelDrawing, TextOutlineAndShadowHaveTheirColours) {
    auto label = eng::Label::createWithTTF("Ohm", kFont, 60);
    label->setTextColor({255, 0, 0, 255});
    label->enableOutline({0, 0, 255, 255}, 3);
    label->enableShadow({0, 255, 0, 255}, {6, -6});
    label->setPosition(240, 400);
    scene->addChild(label);
    auto p = frame();
    int red = 0, blue = 0, green = 0;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const Color4B c = p.at(x, y);
            red += c.r > 200 && c.g < 40 && c.b < 40;
            blue += c.b > 200 && c.r < 40 && c.g < 40;
            green += c.g > 200 && c.r < 40 && c.b < 40;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 200);
    EXPECT_GT(green, 100);

    // The node's colour multiplies the text's: a red text under a blue tint turns black.
    label->disableEffects();
    label->setColor({0, 0, 255});
    p = frame();
    EXPECT_EQ(litArea(p).count, 0);
}

}  // namespace

// A long list in a scroll view: only the rows in view (and a row's worth around them) have their
// text set; the rest are set as they scroll in, and draw then exactly as a list opened there.
class ScrolledLabels : public LabelDrawing {
  protected:
    static constexpr int kRows = 30;
    static constexpr float kRowHeight = 60;
    eng::ScrollView* addList() {
        auto list = eng::ScrollView::create();
        list->setViewSize({400, 300});
        list->setInnerContainerSize({400, kRows * kRowHeight});
        list->setPosition(40, 250);
        for (int i = 0; i < kRows; ++i) {
            auto row = eng::Label::createWithTTF("Row " + std::to_string(i), kFont, 32);
            row->setPosition(200, (kRows - i - 0.5f) * kRowHeight);
            list->addContent(row);
        }
        return scene->add(list);
    }
};

TEST_F(ScrolledLabels, RowsOutOfViewAreSetOnlyAsTheyScrollIn) {
    eng::ScrollView* list = addList();
    list->jumpToPercentVertical(0);
    frame();
    // 300 units of view: five rows, and one more on each side at most.
    EXPECT_LE(backend.labelsHeld(), 7u);
    EXPECT_GE(backend.labelsHeld(), 5u);
    list->jumpToPercentVertical(50);
    const sdl_testing::Picture scrolled = frame();
    EXPECT_LE(backend.labelsHeld(), 14u);

    restart({480, 800});
    addList()->jumpToPercentVertical(50);
    const sdl_testing::Picture opened = frame();
    ASSERT_EQ(scrolled.rgba.size(), opened.rgba.size());
    EXPECT_TRUE(scrolled.rgba == opened.rgba) << "the rows scrolled in draw as those opened there";
}
