// Trials measured in rounds: each round applies every rule to the bounds as the round found
// them, so a contradiction's round says how far it lies from the assumption.
#include <gtest/gtest.h>

#include "tools/stagegen/Grader.h"
#include "tools/stagegen/Propagation.h"
#include "tools/stagegen/Puzzle.h"

namespace {

// Power (0, 0), then a "2" at (2, 0), a "2" at (4, 0) and a "1" at (6, 0) in one row.
rules::Grid chain() {
    rules::Grid grid;
    grid.kind[0][0] = rules::CELL_POWER;
    grid.kind[2][0] = rules::CELL_BULB, grid.number[2][0] = 2;
    grid.kind[4][0] = rules::CELL_BULB, grid.number[4][0] = 2;
    grid.kind[6][0] = rules::CELL_BULB, grid.number[6][0] = 1;
    return grid;
}

TEST(TrialRounds, CountsRoundsToTheContradiction) {
    const stagegen::Puzzle puzzle(chain(), stagegen::PowerSources::MayStayUnwired);
    const stagegen::Propagator propagator(puzzle);
    const int powerWire = puzzle.edgeBetween({0, 0}, {2, 0});
    const int outerWire = puzzle.edgeBetween({4, 0}, {6, 0});
    struct Case {
        int edge, value;
        bool connect;
        int rounds;
    };
    const Case cases[] = {
        {outerWire, 2, true, 1},  // the "1" cannot take a double wire
        // The first "2" doubles its other wire while the "1" takes a single one; then the
        // second "2" has three ends.
        {powerWire, 0, false, 2},
        {powerWire, 0, true, 1},  // ...or, at once, the bulbs can reach no power
        {powerWire, 1, true, 0},  // the solution itself: no contradiction
    };
    for (const Case& c : cases) {
        EXPECT_EQ(propagator.roundsToContradiction(propagator.initialBounds(), c.edge, c.value,
                                                   c.connect, 30),
                  c.rounds)
            << c.edge << "=" << c.value << (c.connect ? " with" : " without") << " connections";
    }
}

TEST(TrialRounds, TheGraderNeedsNoTrialWhereDeductionsSettleEverything) {
    const stagegen::Grade g =
        stagegen::grade(stagegen::Puzzle(chain(), stagegen::PowerSources::MayStayUnwired));
    EXPECT_TRUE(g.solvable);
    EXPECT_EQ(g.trials, 0);
    EXPECT_EQ(g.longestTrial, 0);
    EXPECT_FALSE(g.connectTrial);
}

}  // namespace
