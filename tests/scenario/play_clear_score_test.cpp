// Solving a stage: the score and stars follow the moves, the clear is recorded and the result
// screen opens 0.8 s after the glow starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/PlayStart.h"

using namespace board_test;

namespace {

// Four bulbs in a row behind the power source: four single wires solve it.
const char* const kRowOfFour = "0#0#1#1#,2#0#2#2#,4#0#2#2#,6#0#2#2#,8#0#2#1#,";

struct ScoreCase {
    int moves, stars, score;
};

class ClearScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(ClearScore, StarsFollowTheMoves) {
    const ScoreCase c = GetParam();
    const int stage = 41;
    AssetsCopy::instance().writeMap(kScenarioPackage, stage, kRowOfFour);
    GameHarness game(playOptions(kScenarioPackage, stage));
    startPlay(game);
    ASSERT_EQ(game.board()->getBulbCount(), 4);

    // Every wasted move: a wire laid and stepped down again (which is no move).
    for (int i = 0; i < c.moves - 4; ++i) {
        game.dragCell(0, 0, 2, 0);
        game.tapCell(1, 0);
    }
    game.dragCell(0, 0, 2, 0);
    game.dragCell(2, 0, 4, 0);
    game.dragCell(4, 0, 6, 0);
    game.dragCell(6, 0, 8, 0);
    ASSERT_EQ(game.save()->MoveCount, c.moves);
    ASSERT_TRUE(game.board()->getbClear());
    EXPECT_FALSE(game.ui()->getInputReady());
    EXPECT_FALSE(game.isVisible("UIGameResult"));

    game.wait(0.8);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(kScenarioPackage, stage), c.stars);
    EXPECT_EQ(game.gm()->getStageRecords()[kScenarioPackage - 1][stage - 1].BestScore, c.score);
    // The resume point is the following stage.
    EXPECT_EQ(game.settings().getInt("PlayMapIndex"), stage + 1);
    EXPECT_EQ(game.settings().getInt("PlayPackageIndex"), kScenarioPackage);
}

INSTANTIATE_TEST_SUITE_P(Moves, ClearScore,
                         testing::Values(ScoreCase{4, 3, 380}, ScoreCase{14, 3, 330},
                                         ScoreCase{16, 3, 320}, ScoreCase{17, 2, 315},
                                         ScoreCase{20, 2, 300}, ScoreCase{36, 2, 220},
                                         ScoreCase{37, 1, 215}),
                         [](const testing::TestParamInfo<ScoreCase>& info) {
                             return "In" + std::to_string(info.param.moves) + "Moves";
                         });

}  // namespace
