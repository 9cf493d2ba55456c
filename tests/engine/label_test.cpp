// Labels: the content size (box, measured text, measured once per change), the style kept for
// the backend, its revision, and the one command a label draws.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Label.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Label;
using eng::Size;

// 10 units per character and 20 per size-10 line; counts its calls.
struct CountingMetrics : eng::TextMetrics {
    int calls = 0;
    float lastWrap = -1;
    // The wrap width is only recorded and does not change the result, so the tests can tell what
    // the label passed on from what it made of the answer.
    Size measure(const std::string&, float size, const std::string& text, float wrap) override {
        ++calls;
        lastWrap = wrap;
        return {static_cast<float>(text.size()) * size, 2 * size};
    }
};

class LabelTest : public testing_support::RunningScene {
  protected:
    void SetUp() override {
        RunningScene::SetUp();
        auto m = std::make_unique<CountingMetrics>();
        // Taken before the move, because the App owns the metrics afterwards. The pointer holds
        // only until other metrics are set.
        metrics = m.get();
        eng::App::instance().setTextMetrics(std::move(m));
    }
    void TearDown() override {
        eng::App::instance().setTextMetrics(nullptr);
        RunningScene::TearDown();
    }
    CountingMetrics* metrics = nullptr;
};

TEST_F(LabelTest, WithoutABoxItIsAsBigAsItsTextMeasuredOnce) {
    auto l = Label::createWithTTF("abc", "fonts/Poppins-Regular.ttf", 10);
    EXPECT_EQ(l->getContentSize(), Size(30, 20));
    EXPECT_EQ(l->getContentSize(), Size(30, 20));
    EXPECT_EQ(metrics->calls, 1);
    // A wrap of 0 is what a label without a box passes on.
    EXPECT_EQ(metrics->lastWrap, 0);
    l->setString("abc");  // unchanged: no new measure
    l->getContentSize();
    EXPECT_EQ(metrics->calls, 1);
    // Four characters of 10 units give 40. The new text is measured only when the size is next
    // asked for or at the change, but once in either case.
    l->setString("abcd");
    EXPECT_EQ(l->getContentSize(), Size(40, 20));
    EXPECT_EQ(metrics->calls, 2);
}

TEST_F(LabelTest, ABoxIsTheSizeAndAWidthOnlyBoxWraps) {
    auto boxed = Label::createWithTTF("a long text", "f.ttf", 10, {100, 50});
    EXPECT_EQ(boxed->getContentSize(), Size(100, 50));
    // With both sides given there is nothing to find out, so the text is not measured.
    EXPECT_EQ(metrics->calls, 0);
    // A height of 0 leaves the height open: the width is the box's 60, the height the measured 2 *
    // 10 = 20.
    auto wrapped = Label::createWithTTF("a long text", "f.ttf", 10, {60, 0});
    EXPECT_EQ(wrapped->getContentSize(), Size(60, 20));
    EXPECT_EQ(metrics->lastWrap, 60);
    // Clearing the box brings the plain text size back, 11 characters * 10 = 110, so the size kept
    // for the old box must be dropped.
    wrapped->setDimensions(0, 0);
    EXPECT_EQ(wrapped->getContentSize(), Size(110, 20));
}

TEST_F(LabelTest, AnOutlineGrowsTheMeasuredText) {
    auto l = Label::createWithTTF("ab", "f.ttf", 10);
    // The outline of 2 is added on both sides, so 20 by 20 becomes 24 by 24.
    l->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_EQ(l->getContentSize(), Size(24, 24));
    l->disableEffects();
    EXPECT_EQ(l->getContentSize(), Size(20, 20));
}

TEST_F(LabelTest, OtherMetricsMeanANewMeasure) {
    auto l = Label::createWithTTF("ab", "f.ttf", 10);
    EXPECT_EQ(l->getContentSize(), Size(20, 20));
    struct Wide : eng::TextMetrics {
        Size measure(const std::string&, float, const std::string&, float) override {
            return {99, 9};
        }
    };
    // The label itself does not change here. Its kept size must still be given up, as it came from
    // metrics that are no longer in use.
    eng::App::instance().setTextMetrics(std::make_unique<Wide>());
    // The counting metrics were owned by the App and have just been replaced, so the pointer must
    // not be used again.
    metrics = nullptr;
    EXPECT_EQ(l->getContentSize(), Size(99, 9));
}

TEST_F(LabelTest, EveryChangeOfTextOrStyleBumpsTheRevision) {
    auto l = Label::createWithTTF("ab", "f.ttf", 10);
    uint64_t r = l->revision();
    l->setString("cd");
    EXPECT_GT(l->revision(), r);
    // Read again before each change, so that every setter has to raise the revision by itself. By
    // how much is left open.
    r = l->revision();
    l->setTextColor({1, 2, 3, 255});
    EXPECT_GT(l->revision(), r);
    r = l->revision();
    l->enableShadow({0, 0, 0, 128}, {2, -2}, 1);
    EXPECT_GT(l->revision(), r);
    r = l->revision();
    l->setAlignment(eng::HAlign::Right, eng::VAlign::Bottom);
    EXPECT_GT(l->revision(), r);
    const eng::LabelStyle& s = l->style();
    EXPECT_EQ(s.textColor, (eng::Color4B{1, 2, 3, 255}));
    EXPECT_TRUE(s.shadow);
    EXPECT_EQ(s.shadowOffset, Size(2, -2));
    EXPECT_EQ(s.hAlign, eng::HAlign::Right);
    EXPECT_EQ(s.vAlign, eng::VAlign::Bottom);
    EXPECT_EQ(s.font, "f.ttf");
    EXPECT_EQ(s.size, 10);
}

TEST_F(LabelTest, DrawsOneCommandCentredOnItsPosition) {
    // The text measures 30 by 20 and is placed by its middle, so the corner lies at 100 - 15 = 85
    // and 200 - 10 = 190.
    auto l = scene->add(Label::createWithTTF("abc", "f.ttf", 10));
    l->setPosition(100, 200);
    l->setOpacity(128);
    frames(1);
    const auto& cmds = eng::App::instance().drawList().commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, eng::DrawKind::Label);
    EXPECT_EQ(cmds[0].node, l);
    EXPECT_EQ(cmds[0].size, Size(30, 20));
    EXPECT_EQ(cmds[0].opacity, 128);
    eng::Vec2 origin = cmds[0].transform.apply({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 85);
    EXPECT_FLOAT_EQ(origin.y, 190);
    // An empty text draws no command at all, although the label is still in the scene and visible.
    l->setString("");
    frames(1);
    EXPECT_EQ(eng::App::instance().drawList().size(), 0u);
}

}  // namespace
