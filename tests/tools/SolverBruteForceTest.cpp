// The solver's deductions must never lose a solution: on small random boards its count agrees
// with trying every assignment of 0, 1 or 2 wires to every pair of neighbours.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/rules/Rules.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Solver.h"

namespace {

using rules::Grid;
using rules::Wire;

// A fixed little generator, so the boards are the same on every run.
struct Lcg {
    std::uint64_t s;
    int next(int n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
    }
};

Grid randomBoard(Lcg& rng) {
    Grid grid;
    const int cells = 3 + rng.next(5);
    for (int i = 0; i < cells; ++i) {
        const int x = rng.next(4), y = rng.next(4);
        const int roll = rng.next(10);
        grid.kind[x][y] = i == 0 || roll == 0 ? rules::CELL_POWER
                          : roll == 1         ? rules::CELL_QUESTION
                                              : rules::CELL_BULB;
        grid.number[x][y] = grid.kind[x][y] == rules::CELL_POWER ? rng.next(3) : 1 + rng.next(3);
    }
    return grid;
}

using stagegen::PowerSources;

// The rules read straight: numbers, shown power numbers, "?" as any number from 1, no
// crossing, and the game's own clear test on the network; a power source that may stay unwired
// and has no wire is taken off the board first.
bool satisfies(const Grid& grid, const std::vector<Wire>& wires, PowerSources powers) {
    for (size_t i = 0; i < wires.size(); ++i) {
        for (size_t j = i + 1; j < wires.size(); ++j) {
            if (rules::wiresCross(wires[i], wires[j])) return false;
        }
    }
    Grid shown = grid;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            const int ends = rules::wireEndsAt(wires, {x, y});
            if (grid.kind[x][y] == rules::CELL_QUESTION) {
                if (ends < 1) return false;
                shown.number[x][y] = ends;
            }
            if (grid.kind[x][y] == rules::CELL_POWER && grid.number[x][y] > 0 &&
                ends != grid.number[x][y]) {
                return false;
            }
            if (grid.kind[x][y] == rules::CELL_POWER && grid.number[x][y] == 0 && ends == 0 &&
                powers == PowerSources::MayStayUnwired) {
                shown.kind[x][y] = rules::CELL_EMPTY;
            }
        }
    }
    return rules::isSolved(shown, wires);
}

int bruteForceCount(const Grid& grid, PowerSources powers) {
    const stagegen::Puzzle puzzle(grid, powers);
    const size_t n = puzzle.edges().size();
    std::vector<std::int8_t> values(n, 0);
    int count = 0;
    while (true) {
        if (satisfies(grid, stagegen::wiresOf(puzzle, values), powers)) ++count;
        size_t i = 0;
        while (i < n && values[i] == 2) values[i++] = 0;
        if (i == n) break;
        ++values[i];
    }
    return count;
}

TEST(SolverBruteForce, AgreesOnSmallRandomBoards) {
    for (PowerSources powers : {PowerSources::MustBeWired, PowerSources::MayStayUnwired}) {
        SCOPED_TRACE(powers == PowerSources::MustBeWired ? "powers wired"
                                                         : "powers may stay unwired");
        Lcg rng{12345};
        int seen[3] = {0, 0, 0};
        for (int round = 0; round < 1500; ++round) {
            const Grid grid = randomBoard(rng);
            const int expected = std::min(bruteForceCount(grid, powers), 2);
            ++seen[expected];
            EXPECT_EQ(stagegen::solve(grid, 2, powers).solutions, expected) << "round " << round;
        }
        // The boards must exercise unique and multiple answers, not only refusals.
        EXPECT_GT(seen[1], 50);
        EXPECT_GT(seen[2], 20);
    }
}

}  // namespace
