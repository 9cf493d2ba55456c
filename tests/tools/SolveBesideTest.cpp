// A repair knows its stage's own solution and asks only for another one. It must hear what a
// full count would tell it: unique, none, or the first other solution in the solver's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"
#include "tools/stagegen/Solver.h"

#include "RandomBoard.h"

namespace {

using rules::Wire;

bool sameWires(std::vector<Wire> p, std::vector<Wire> q) {
    const auto key = [](const Wire& w) {
        const int a = w.a.x * rules::kGridSize + w.a.y, b = w.b.x * rules::kGridSize + w.b.y;
        return std::tuple(std::min(a, b), std::max(a, b), w.type);
    };
    const auto byKey = [&](const Wire& x, const Wire& y) { return key(x) < key(y); };
    std::sort(p.begin(), p.end(), byKey);
    std::sort(q.begin(), q.end(), byKey);
    return std::equal(p.begin(), p.end(), q.begin(), q.end(),
                      [&](const Wire& x, const Wire& y) { return key(x) == key(y); });
}

// Whether the wires are one of the puzzle's solutions, where few enough to list them all.
std::optional<bool> solvesIt(const stagegen::Puzzle& puzzle, const std::vector<Wire>& wires) {
    constexpr int kMost = 256;
    const stagegen::SolveResult all = stagegen::solve(puzzle, kMost);
    if (std::any_of(all.found.begin(), all.found.end(),
                    [&](const auto& f) { return sameWires(f, wires); }))
        return true;
    if (all.solutions >= kMost) return std::nullopt;
    return false;
}

// Knowing `known`, what solve() says: its count (up to two), and the first of its solutions
// that is not `known`.
void expectAsSolveSays(const stagegen::Puzzle& puzzle, const std::vector<Wire>& known,
                       bool knownSolves) {
    const stagegen::SolveResult full = stagegen::solve(puzzle, 2);
    const stagegen::OtherSolutions beside = stagegen::solveBeside(puzzle, known);
    EXPECT_EQ(beside.knownSolves, knownSolves);
    EXPECT_EQ(std::min(2, beside.solutions + (beside.knownSolves ? 1 : 0)), full.solutions);
    const auto other = std::find_if(full.found.begin(), full.found.end(),
                                    [&](const auto& f) { return !sameWires(f, known); });
    ASSERT_EQ(beside.found.empty(), other == full.found.end());
    if (other != full.found.end()) {
        EXPECT_TRUE(sameWires(beside.found.front(), *other));
    }
    // Proving a stage unique takes the same search either way.
    if (full.solutions == 1 && knownSolves) {
        EXPECT_EQ(beside.nodes, full.nodes);
    }
}

TEST(SolveBeside, AnswersWhatACompleteCountWould) {
    stagegen::Random rng(23);
    int knownSolving = 0, multiple = 0;
    for (int b = 0; b < 300; ++b) {
        const stagegen::Puzzle puzzle(stagegen_test::randomBoard(rng),
                                      stagegen::PowerSources::MayStayUnwired);
        const stagegen::SolveResult full = stagegen::solve(puzzle, 2);
        SCOPED_TRACE(::testing::Message() << "board " << b);
        for (const auto& found : full.found) {
            expectAsSolveSays(puzzle, found, true);
            ++knownSolving;
            multiple += full.solutions > 1;
            // The same wires listed the other way round and in another order.
            std::vector<Wire> reversed(found.rbegin(), found.rend());
            for (Wire& w : reversed) std::swap(w.a, w.b);
            expectAsSolveSays(puzzle, reversed, true);
            if (found.empty()) continue;
            // One wire taken away (which solves it only where numbers allow), or one listed
            // twice (which is no solution's list).
            const std::vector<Wire> fewer(found.begin() + 1, found.end());
            if (const auto solves = solvesIt(puzzle, fewer)) {
                expectAsSolveSays(puzzle, fewer, *solves);
            }
            std::vector<Wire> twice = found;
            twice.push_back(found.front());
            expectAsSolveSays(puzzle, twice, false);
        }
        if (full.found.empty()) expectAsSolveSays(puzzle, {}, false);
    }
    EXPECT_GT(knownSolving, 100);
    EXPECT_GT(multiple, 30);
}

}  // namespace
