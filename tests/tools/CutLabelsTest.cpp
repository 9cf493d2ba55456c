// The cut labels may send the connection rules to walk the graph when they need not, but must
// never call a board whole when a wire's loss would cut cells off, nor when cells already are.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/tools/RandomBoard.h"
#include "tools/stagegen/CutLabels.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"

namespace {

using stagegen::CutLabels;
using Verdict = CutLabels::Verdict;

// Whether every cell reaches a power source through the possible wires, leaving out one.
bool allReachPower(const stagegen::Puzzle& puzzle, const std::vector<std::int8_t>& hi,
                   int without = -1) {
    const int n = static_cast<int>(puzzle.cells().size());
    std::vector<bool> seen(n, false);
    std::vector<int> todo;
    for (int i = 0; i < n; ++i) {
        if (puzzle.cells()[i].power) seen[i] = true, todo.push_back(i);
    }
    for (size_t k = 0; k < todo.size(); ++k) {
        const stagegen::PuzzleCell& cell = puzzle.cells()[todo[k]];
        for (size_t slot = 0; slot < cell.edges.size(); ++slot) {
            const int e = cell.edges[slot], w = cell.neighbours[slot];
            if (e == without || hi[e] < 1 || seen[w]) continue;
            seen[w] = true, todo.push_back(w);
        }
    }
    return static_cast<int>(todo.size()) == n;
}

struct Truth {
    bool whole = false;    // every cell reaches a power source
    bool cutOpen = false;  // and some open wire's loss would cut cells off
};

Truth truthOf(const stagegen::Puzzle& puzzle, const std::vector<std::int8_t>& lo,
              const std::vector<std::int8_t>& hi) {
    Truth t;
    t.whole = allReachPower(puzzle, hi);
    for (size_t e = 0; e < hi.size() && t.whole && !t.cutOpen; ++e) {
        if (lo[e] < 1 && hi[e] >= 1) t.cutOpen = !allReachPower(puzzle, hi, static_cast<int>(e));
    }
    return t;
}

// Labels at some bounds, then narrower bounds with a few more wires gone and some laid, as a
// run narrows them; the verdict is checked against walking the graph once a wire.
TEST(CutLabels, NeverCallsABoardWholeWhenItIsNot) {
    stagegen::Random rng(23);
    int verdicts[3] = {0, 0, 0};
    for (int board = 0; board < 400; ++board) {
        const stagegen::Puzzle puzzle(stagegen_test::randomBoard(rng));
        const size_t edges = puzzle.edges().size();
        if (edges == 0) continue;
        CutLabels cuts;  // kept from bounds to bounds, as a propagator keeps them
        std::vector<std::int8_t> coverHi(edges, 2);
        for (int step = 0; step < 8; ++step) {
            // Narrower bounds to cover: most of the time a few wires fewer than before.
            if (rng.chance(0.2)) coverHi.assign(edges, 2);
            for (auto& h : coverHi) {
                if (rng.chance(0.08)) h = 0;
            }
            CutLabels::Removed removed;
            cuts.cover(puzzle, coverHi, removed);
            std::vector<std::int8_t> lo(edges, 0), hi = coverHi;
            std::vector<int> gone(removed.begin(), removed.end());
            const int more = rng.between(0, 5);
            for (int k = 0; k < more; ++k) {
                const int e = rng.below(static_cast<int>(edges));
                if (hi[e] >= 1) hi[e] = 0, gone.push_back(e);
            }
            for (size_t e = 0; e < edges; ++e) {
                if (hi[e] >= 1 && rng.chance(0.3)) lo[e] = 1;
            }
            const Verdict v = cuts.judge(gone, lo, hi);
            const Truth truth = truthOf(puzzle, lo, hi);
            ++verdicts[static_cast<int>(v)];
            if (v == Verdict::NothingCutOff) {
                ASSERT_TRUE(truth.whole && !truth.cutOpen) << "board " << board << " step " << step;
            } else if (v == Verdict::MayCutOff) {
                ASSERT_TRUE(truth.whole) << "board " << board << " step " << step;
            }
        }
    }
    // Each verdict is met often, or the checks above would prove little.
    for (int count : verdicts) EXPECT_GT(count, 100);
}

// A ring through the power source: any one wire may go, and then every other one is a wire
// whose loss cuts cells off; with two gone, the cells between are cut off already.
TEST(CutLabels, ARingLosesOneWireSafelyAndNotTwo) {
    rules::Grid grid;
    grid.kind[0][0] = rules::CELL_POWER;
    for (auto [x, y] : {std::pair{2, 0}, {2, 2}, {0, 2}}) grid.kind[x][y] = rules::CELL_BULB;
    const stagegen::Puzzle ring(grid);
    ASSERT_EQ(ring.edges().size(), 4u);
    CutLabels cuts;
    CutLabels::Removed removed;
    const std::vector<std::int8_t> all(4, 1), none(4, 0);
    cuts.cover(ring, all, removed);
    EXPECT_EQ(cuts.judge({}, none, all), Verdict::NothingCutOff);
    for (int first = 0; first < 4; ++first) {
        std::vector<std::int8_t> hi = all;
        hi[first] = 0;
        EXPECT_EQ(cuts.judge(std::vector<int>{first}, none, hi), Verdict::MayCutOff) << first;
        // Laid, the rest are no question any more.
        EXPECT_EQ(cuts.judge(std::vector<int>{first}, hi, hi), Verdict::NothingCutOff) << first;
        for (int second = first + 1; second < 4; ++second) {
            std::vector<std::int8_t> two = hi;
            two[second] = 0;
            EXPECT_EQ(cuts.judge(std::vector<int>{first, second}, none, two), Verdict::Unknown)
                << first << " and " << second;
        }
    }
}

}  // namespace
