// The game shrinks a little on screens much narrower or lower than its design, and the second
// fitting lowers it.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ScreenFit.h"
#include "tests/support/GameHarness.h"

namespace {

struct FitCase {
    eng::Size visible;
    bool widthGoverns;
    float fit, scale, offset;
};

class ScreenFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTable, MatchesTheWorkedExamples) {
    const FitCase& c = GetParam();
    ScreenFit fit = computeScreenFit(c.visible);
    EXPECT_EQ(fit.widthGoverns, c.widthGoverns);
    EXPECT_NEAR(fit.fit, c.fit, 1e-4);
    EXPECT_NEAR(fit.scale, c.scale, 1e-4);
    EXPECT_NEAR(fit.offset, c.offset, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ScreenFitTable,
    ::testing::Values(FitCase{{480, 800}, false, 1.0f, 1.0f, 0.0f},
                      // A tall phone: the width governs and the fit is below 0.8.
                      FitCase{{369, 800}, true, 0.76875f, 0.9f, 18.45f},
                      FitCase{{480, 700}, false, 0.875f, 0.975f, 8.75f},
                      FitCase{{480, 640}, false, 0.8f, 0.9f, 32.0f},
                      // Equal shortfalls: the height governs; f = 0.9 is not scaled.
                      FitCase{{432, 720}, false, 0.9f, 1.0f, 0.0f}));

TEST(ScreenFit, SecondFittingLowersByTheGoverningFactor) {
    EXPECT_NEAR(computeScreenFit({480, 800}).lowering(), 33.5f, 1e-4);
    EXPECT_NEAR(computeScreenFit({480, 640}).lowering(), 33.5f * 0.8f / 0.9f, 1e-3);
    EXPECT_NEAR(computeScreenFit({369, 800}).lowering(), 33.5f * 0.9f, 1e-3);
}

// The whole start: first fitting, then the second one after the stored progress is read.
TEST(ScreenFit, TheGameLayerEndsWhereBothFittingsPutIt) {
    struct Case {
        eng::Size screen;
        eng::Vec2 position;
        float scale;
    };
    for (const Case& c : {Case{{480, 800}, {0, -33.5f}, 1.0f},
                          Case{{480, 640}, {32, 32 - 33.5f * 0.8f / 0.9f}, 0.9f},
                          Case{{1080, 2340}, {18.4615f, 18.4615f - 33.5f * 0.9f}, 0.9f}}) {
        GameOptions o;
        o.screen = c.screen;
        GameHarness game(o);
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        EXPECT_NEAR(game.gm()->getScale(), c.scale, 1e-4);
        EXPECT_NEAR(game.gm()->getPositionX(), c.position.x, 1e-3);
        EXPECT_NEAR(game.gm()->getPositionY(), c.position.y, 1e-3);
    }
}

}  // namespace
