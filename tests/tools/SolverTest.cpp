#include <gtest/gtest.h>

#include "board/rules/Rules.h"
#include "tools/stagegen/Solver.h"

namespace {

using rules::Grid;

constexpr int P = rules::CELL_POWER, B = rules::CELL_BULB, Q = rules::CELL_QUESTION;

Grid gridWith(std::initializer_list<std::tuple<int, int, int, int>> cells) {
    Grid grid;
    for (auto [x, y, kind, number] : cells) grid.kind[x][y] = kind, grid.number[x][y] = number;
    return grid;
}

struct Case {
    const char* name;
    Grid grid;
    int solutions;
};

// Keeps test output readable: a case shows as its name, not as the bytes of its grid.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SolverCases : public ::testing::TestWithParam<Case> {};

TEST_P(SolverCases, CountsSolutionsUpToTwo) {
    const Case& c = GetParam();
    const stagegen::SolveResult result = stagegen::solve(c.grid);
    EXPECT_EQ(result.solutions, c.solutions);
    EXPECT_GE(result.nodes, c.solutions > 0 ? 1 : 0);
    for (const auto& wires : result.found) {
        // A "?" bulb may take any number: give it the one this solution has.
        Grid shown = c.grid;
        for (int x = 0; x < rules::kGridSize; ++x) {
            for (int y = 0; y < rules::kGridSize; ++y) {
                if (shown.kind[x][y] == Q) shown.number[x][y] = rules::wireEndsAt(wires, {x, y});
            }
        }
        EXPECT_TRUE(rules::isSolved(shown, wires));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolverCases,
    ::testing::Values(
        Case{"single", gridWith({{1, 2, P, 0}, {3, 2, B, 1}}), 1},
        Case{"double", gridWith({{1, 2, P, 0}, {3, 2, B, 2}}), 1},
        Case{"tooMany", gridWith({{1, 2, P, 0}, {3, 2, B, 3}}), 0},
        // A square of bulbs "2" round the power: only the closed loop reaches every bulb.
        Case{"square", gridWith({{0, 0, P, 0}, {2, 0, B, 2}, {0, 2, B, 2}, {2, 2, B, 2}}), 1},
        // The "1" in the far corner may take its wire from either side.
        Case{"mirror", gridWith({{0, 0, P, 0}, {2, 0, B, 2}, {0, 2, B, 2}, {2, 2, B, 1}}), 2},
        // A hidden number lets the bulb take a single or a double wire...
        Case{"questionAmbiguous", gridWith({{1, 2, P, 0}, {3, 2, Q, 1}}), 2},
        // ...unless the power source shows how many ends it has.
        Case{"shownPower", gridWith({{1, 2, P, 1}, {3, 2, Q, 1}}), 1},
        // Pair of "1"s that could only light each other: cut off from the power.
        Case{"cutOff", gridWith({{0, 0, P, 0}, {2, 0, B, 1}, {0, 4, B, 1}, {2, 4, B, 1}}), 0},
        // Two power sources, each lighting its own bulb.
        Case{"twoPowers", gridWith({{0, 0, P, 0}, {2, 0, B, 1}, {1, 4, P, 0}, {3, 4, B, 1}}), 1},
        // The "1"s at (0,2) and (4,2) can only be wired across the power's one wire.
        Case{"crossingRefused", gridWith({{2, 0, P, 0}, {2, 4, B, 1}, {0, 2, B, 1}, {4, 2, B, 1}}),
             0},
        Case{"noPower", gridWith({{1, 2, B, 1}, {3, 2, B, 1}}), 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Solver, UniqueSolutionIsTheExpectedWires) {
    // power (0,0) - A "3" (2,0) - B "1" (2,3); A also needs a double to the power.
    const Grid grid = gridWith({{0, 0, P, 0}, {2, 0, B, 3}, {2, 3, B, 1}});
    const stagegen::SolveResult result = stagegen::solve(grid);
    ASSERT_EQ(result.solutions, 1);
    const auto& wires = result.found[0];
    EXPECT_EQ(rules::wireEndsAt(wires, {0, 0}), 2);
    EXPECT_EQ(rules::wireEndsAt(wires, {2, 3}), 1);
}

}  // namespace
