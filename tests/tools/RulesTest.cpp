/*
 * Checks the board rules on small hand-made grids, from the single pieces up to the whole verdict.
 * Wire types count as ends, wires may cross, and a direction leads to the next occupied cell; the
 * solved check is then tried on boards that each break one condition. Those boards are chosen so
 * that the other conditions hold, which shows which rule refused them.
 */
#include <gtest/gtest.h>

#include "board/rules/Rules.h"

namespace {

using rules::Cell;
using rules::Grid;
using rules::Wire;

// Each tuple is x, y, kind, number; cells not listed keep the values of a fresh Grid.
Grid gridWith(std::initializer_list<std::tuple<int, int, int, int>> cells) {
    Grid grid;
    for (auto [x, y, kind, number] : cells) grid.kind[x][y] = kind, grid.number[x][y] = number;
    return grid;
}

TEST(Rules, LineEndsByType) {
    const std::pair<int, int> cases[] = {{100, 1}, {101, 1}, {102, 2}, {103, 2}, {104, 0}, {0, 0}};
    for (auto [type, ends] : cases) EXPECT_EQ(rules::lineEnds(type), ends) << type;
}

TEST(Rules, CrossingIsStrict) {
    const Wire vertical{100, {3, 1}, {3, 5}};
    // They meet at (3, 3), which lies strictly inside both wires.
    EXPECT_TRUE(rules::wiresCross(Wire{100, {1, 3}, {5, 3}}, vertical));
    EXPECT_FALSE(rules::wiresCross(Wire{100, {1, 5}, {3, 5}}, vertical));  // touches its end
    EXPECT_FALSE(rules::wiresCross(Wire{100, {3, 5}, {3, 7}}, vertical));  // same line
    EXPECT_FALSE(rules::wiresCross(Wire{100, {4, 3}, {6, 3}}, vertical));  // beside it
}

TEST(Rules, NearestOccupiedPassesOverEmptyCells) {
    const Grid grid = gridWith({{1, 2, 1, 0}, {4, 2, 2, 1}, {1, 7, 4, 2}});
    EXPECT_EQ(rules::nearestOccupied(grid, 1, 2, rules::DIR_RIGHT), (Cell{4, 2}));
    EXPECT_EQ(rules::nearestOccupied(grid, 4, 2, rules::DIR_LEFT), (Cell{1, 2}));
    // Up is towards larger y: from (1, 2) the search passes four empty cells and stops at (1, 7).
    EXPECT_EQ(rules::nearestOccupied(grid, 1, 2, rules::DIR_UP), (Cell{1, 7}));
    EXPECT_EQ(rules::nearestOccupied(grid, 1, 7, rules::DIR_DOWN), (Cell{1, 2}));
    EXPECT_FALSE(rules::nearestOccupied(grid, 1, 2, rules::DIR_LEFT));
    EXPECT_FALSE(rules::nearestOccupied(grid, 4, 2, rules::DIR_UP));
    // A direction that is none of the four finds nothing.
    EXPECT_FALSE(rules::nearestOccupied(grid, 4, 2, 7));
}

TEST(Rules, SolvedNeedsExactBulbsAndAWiredNetwork) {
    // power (0,0) - A "2" (2,0) - B "1" (2,3)
    const Grid grid = gridWith({{0, 0, 1, 0}, {2, 0, 2, 2}, {2, 3, 2, 1}});
    const Wire pa{100, {0, 0}, {2, 0}}, ab{100, {2, 0}, {2, 3}};
    EXPECT_TRUE(rules::isSolved(grid, {pa, ab}));
    // A has one end instead of two and B has none. In the next case the double wire gives A 2 + 1
    // = 3 ends, so too many is refused as well as too few.
    EXPECT_FALSE(rules::isSolved(grid, {pa}));
    EXPECT_FALSE(rules::isSolved(grid, {Wire{102, {0, 0}, {2, 0}}, ab}));
    EXPECT_EQ(rules::wireEndsAt({pa, ab}, {2, 0}), 2);
}

TEST(Rules, SolvedRefusesACutOffGroupAndAnUnwiredPower) {
    // A "1" - B "1" wired to each other only; the power is wired to C "1".
    const Grid grid = gridWith({{0, 0, 1, 0}, {2, 0, 2, 1}, {0, 4, 2, 1}, {2, 4, 2, 1}});
    // Every bulb has exactly its one end here, so only the missing link from the upper pair to a
    // power source can refuse the board.
    EXPECT_FALSE(rules::isSolved(grid, {{100, {0, 0}, {2, 0}}, {100, {0, 4}, {2, 4}}}));
    // Two power sources each lighting one bulb: solved.
    const Grid two = gridWith({{0, 0, 1, 0}, {2, 0, 2, 1}, {0, 4, 1, 0}, {2, 4, 4, 1}});
    EXPECT_TRUE(rules::isSolved(two, {{100, {0, 0}, {2, 0}}, {100, {0, 4}, {2, 4}}}));
    // ...but a second power source without a wire keeps the board unsolved.
    const Grid spare = gridWith({{0, 0, 1, 0}, {2, 0, 2, 1}, {5, 5, 1, 0}});
    EXPECT_FALSE(rules::isSolved(spare, {{100, {0, 0}, {2, 0}}}));
    // A board with just a power source is not solved by having no bulbs left to light.
    EXPECT_FALSE(rules::isSolved(gridWith({{0, 0, 1, 0}}), {}));
}

}  // namespace
