// Grading with a limit, as the generator drops candidates that cannot beat the best one: it gives
// up exactly when the whole grade would pass the limit, and otherwise grades as without one.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Grader.h"

namespace {

using stagegen::PowerSources;

// Each stage is graded once without a limit, and that full grade is the yardstick for five limited
// runs over the same puzzle. The seeds are fixed, so a failure names a stage that can be made
// again.
TEST(GradeLimit, GivesUpExactlyWhenTheGradePassesTheLimit) {
    int gaveUp = 0, kept = 0;
    for (int bulbs : {12, 20, 28}) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            stagegen::GenerateOptions o;
            o.width = o.height = 9, o.bulbs = bulbs, o.maxNumber = 6;
            const auto made = stagegen::generate(o, seed);
            ASSERT_TRUE(made) << bulbs << " bulbs, seed " << seed;
            const stagegen::Puzzle puzzle(made->stage.grid, PowerSources::MayStayUnwired);
            const stagegen::Grade full = stagegen::grade(puzzle);
            // The limits sit on both sides of the boundary. For a full difficulty of 50 they are
            // 0, 31, 49, 50 and 80: the first three must give up, while 50 itself must not, as
            // only a grade above the limit counts as passing it.
            for (std::int64_t limit : {std::int64_t{0}, full.difficulty - 19, full.difficulty - 1,
                                       full.difficulty, full.difficulty + 30}) {
                SCOPED_TRACE(::testing::Message() << bulbs << " bulbs, seed " << seed << ", limit "
                                                  << limit << " of " << full.difficulty);
                const stagegen::Grade g = stagegen::grade(puzzle, limit);
                EXPECT_EQ(g.gaveUp, full.difficulty > limit);
                EXPECT_FALSE(full.gaveUp);
                if (g.gaveUp) {
                    ++gaveUp;
                    // A run that gave up is checked for nothing but its flag; its other figures
                    // are not compared with the full grade.
                    continue;
                }
                ++kept;
                EXPECT_EQ(g.difficulty, full.difficulty);
                EXPECT_EQ(g.trials, full.trials);
                EXPECT_EQ(g.longestTrial, full.longestTrial);
                EXPECT_EQ(g.connectTrial, full.connectTrial);
                EXPECT_EQ(g.count, full.count);
            }
        }
    }
    // Without these two counts the test could pass with one of the branches never entered.
    EXPECT_GT(gaveUp, 0);
    EXPECT_GT(kept, 0);
}

}  // namespace
