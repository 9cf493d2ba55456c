/*
 * Measures text with a font from the assets and compares the results with one another, so no
 * expected pixel size is written down. The fixture points its assets at the test folder and mutes
 * the log, and each test builds its own metrics object. The last two tests cover a font that is
 * not found: measuring falls back to the estimate, and setting the asset root later makes the font
 * available.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Services.h"
#include "engine/backend/common/TtfTextMetrics.h"

namespace {

const char* kFont = "fonts/Poppins-Regular.ttf";

class TtfMetricsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogEnabled(false);
        assets.setRoot(WATTSOME_ASSETS_DIR);
        // A skip in SetUp leaves out the test body, but TearDown still runs and turns the log back
        // on.
        if (assets.fullPath(kFont).empty()) GTEST_SKIP() << kFont << " is not in the assets";
    }
    void TearDown() override { eng::setLogEnabled(true); }

    eng::Assets assets;
};

TEST_F(TtfMetricsTest, LongerTextIsWiderAndMoreLinesAreTaller) {
    eng::TtfTextMetrics m(assets);
    const eng::Size one = m.measure(kFont, 24, "Stage", 0);
    const eng::Size longer = m.measure(kFont, 24, "Stage select", 0);
    const eng::Size two = m.measure(kFont, 24, "Stage\nselect", 0);
    EXPECT_GT(one.width, 0);
    EXPECT_GT(longer.width, one.width);
    EXPECT_FLOAT_EQ(two.height, 2 * one.height);
    EXPECT_LT(two.width, longer.width);
    // A bigger size is bigger in both directions.
    const eng::Size big = m.measure(kFont, 48, "Stage", 0);
    EXPECT_GT(big.width, one.width * 1.8f);
    EXPECT_GT(big.height, one.height * 1.8f);
    EXPECT_NE(m.font(kFont, 24), nullptr);
    // Sizes this close must share one font object, hence the pointer comparison.
    EXPECT_EQ(m.font(kFont, 24), m.font(kFont, 24.2f));
}

TEST_F(TtfMetricsTest, WrapsByWordsAtTheWidth) {
    eng::TtfTextMetrics m(assets);
    const std::string text = "Solve every stage of the package to open the next one";
    const eng::Size line = m.measure(kFont, 20, text, 0);
    const eng::Size wrapped = m.measure(kFont, 20, text, 150);
    EXPECT_LE(wrapped.width, 150);
    EXPECT_GE(wrapped.height, 3 * line.height);
    // A width that holds the whole text changes nothing.
    EXPECT_EQ(m.measure(kFont, 20, text, line.width + 1), line);
}

TEST_F(TtfMetricsTest, AMissingFontFallsBackToTheEstimate) {
    eng::TtfTextMetrics m(assets);
    eng::TextMetrics estimate;
    EXPECT_EQ(m.font("fonts/None.ttf", 20), nullptr);
    EXPECT_EQ(m.measure("fonts/None.ttf", 20, "abc\nd", 0),
              estimate.measure("fonts/None.ttf", 20, "abc\nd", 0));
}

TEST_F(TtfMetricsTest, AFontMissingBeforeTheAssetRootWasSetIsFoundAfterwards) {
    eng::Assets late;
    eng::TtfTextMetrics m(late);
    // This failed lookup must not be remembered, or the one after setRoot would return null too.
    EXPECT_EQ(m.font(kFont, 20), nullptr);
    late.setRoot(WATTSOME_ASSETS_DIR);
    EXPECT_NE(m.font(kFont, 20), nullptr);
}

}  // namespace
