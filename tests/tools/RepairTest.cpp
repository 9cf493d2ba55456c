// Making a stage unique keeps the stored solution honest: the stage is only reported unique
// when that solution is its one solution.
#include <gtest/gtest.h>

#include <vector>

#include "board/rules/Rules.h"
#include "tools/stagegen/Repair.h"
#include "tools/stagegen/Solver.h"

namespace {

using rules::Cell;
using rules::Wire;

// Power (0, 0) and a "1" at (1, 0): one single wire is the only solution.
rules::Stage oneWireStage(const std::vector<Wire>& stored) {
    rules::Stage stage;
    stage.grid.kind[0][0] = rules::CELL_POWER;
    stage.grid.kind[1][0] = rules::CELL_BULB;
    stage.grid.number[1][0] = 1;
    stage.solution = stored;
    return stage;
}

TEST(Repair, ReportsUniqueOnlyWithItsOwnSolution) {
    struct Case {
        const char* what;
        std::vector<Wire> stored;
        bool unique;
    };
    const Case cases[] = {
        {"the stored solution is the one", {{rules::LINE_SINGLE, {0, 0}, {1, 0}}}, true},
        // The stage has one solution, but not the stored one: no change of wires makes the
        // stored double meet the "1", so the stage is given up instead of kept with a solution
        // that does not clear it.
        {"another solution is the one", {{rules::LINE_DOUBLE, {0, 0}, {1, 0}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules::Stage stage = oneWireStage(c.stored);
        ASSERT_EQ(stagegen::solve(stage.grid, 2, stagegen::PowerSources::MayStayUnwired).solutions,
                  1);
        EXPECT_EQ(stagegen::repairUnique(stage, {}), c.unique);
        if (c.unique) {
            EXPECT_TRUE(rules::isSolved(stage.grid, stage.solution));
        }
    }
}

}  // namespace
