/*
 * Checks rules::clearResult, which turns bulbs, moves and a hint flag into a score and stars,
 * first against fixed results and then in a sweep over board sizes, where hinted clears are held
 * against unhinted ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/rules/Score.h"

namespace {

struct ScoreCase {
    int bulbs, moves;
    bool hinted;
    int score, stars;
};

TEST(Score, ScoreAndStarsOfAClear) {
    // The figures fit 100 a bulb less 5 a move: 4 bulbs in 16 moves give 400 - 80 = 320, the last
    // row with three stars. A hinted clear stops one point below that, at 319, while 17 moves
    // score 315 with or without hints.
    const ScoreCase cases[] = {
        {4, 4, false, 380, 3},  {4, 16, false, 320, 3}, {4, 17, false, 315, 2},
        {4, 37, false, 215, 1}, {4, 4, true, 319, 2},   {4, 16, true, 319, 2},
        {4, 17, true, 315, 2},  {4, 37, true, 215, 1},  {1, 0, true, 79, 2},
        {81, 0, true, 6479, 2},
    };
    for (const ScoreCase& c : cases) {
        const rules::ClearResult r = rules::clearResult(c.bulbs, c.moves, c.hinted);
        EXPECT_EQ(r.score, c.score) << c.bulbs << " bulbs, " << c.moves << " moves, " << c.hinted;
        EXPECT_EQ(r.stars, c.stars) << c.bulbs << " bulbs, " << c.moves << " moves, " << c.hinted;
    }
}

// The record keeps the clear with the higher score, so hints must never beat three stars
// earned without them, and must only ever take the third star away.
TEST(Score, HintsTakeOnlyTheThirdStarAndNeverOutscoreThreeStars) {
    for (int bulbs = 1; bulbs <= 81; ++bulbs) {
        int lowestThreeStarScore = bulbs * 100;
        for (int moves = 0; moves <= 2 * bulbs + 60; ++moves) {
            const rules::ClearResult plain = rules::clearResult(bulbs, moves, false);
            if (plain.stars == 3)
                lowestThreeStarScore = std::min(lowestThreeStarScore, plain.score);
        }
        // A second pass, because the lowest three-star score is known only once the first loop has
        // ended.
        for (int moves = 0; moves <= 2 * bulbs + 60; ++moves) {
            const rules::ClearResult plain = rules::clearResult(bulbs, moves, false);
            const rules::ClearResult hinted = rules::clearResult(bulbs, moves, true);
            ASSERT_EQ(hinted.stars, std::min(plain.stars, 2)) << bulbs << " bulbs, " << moves;
            ASSERT_LT(hinted.score, lowestThreeStarScore) << bulbs << " bulbs, " << moves;
            ASSERT_LE(hinted.score, plain.score) << bulbs << " bulbs, " << moves;
        }
    }
}

}  // namespace
