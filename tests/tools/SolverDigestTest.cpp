// The solver and the grader are made faster now and then; none of that may change an answer.
// A digest of everything they report on a few hundred random boards (solution counts, search
// nodes, the solutions found and in what order, every figure of the grade), as taken from them
// before they were first made faster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/stagegen/Grader.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"
#include "tools/stagegen/Solver.h"

#include "RandomBoard.h"

namespace {

using stagegen_test::randomBoard;

struct Digest {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
    void add(std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            h = (h ^ ((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
    }
};

std::uint64_t digestOfBoards(int boards) {
    stagegen::Random rng(17);
    Digest d;
    for (int b = 0; b < boards; ++b) {
        const rules::Grid grid = randomBoard(rng);
        for (stagegen::PowerSources powers :
             {stagegen::PowerSources::MustBeWired, stagegen::PowerSources::MayStayUnwired}) {
            const stagegen::Puzzle puzzle(grid, powers);
            const stagegen::SolveResult solved = stagegen::solve(puzzle, 2);
            d.add(solved.solutions);
            d.add(solved.nodes);
            for (const auto& found : solved.found) {
                d.add(static_cast<std::int64_t>(found.size()));
                for (const rules::Wire& w : found) {
                    d.add(w.type), d.add(w.a.x), d.add(w.a.y), d.add(w.b.x), d.add(w.b.y);
                }
            }
            const stagegen::Grade g = stagegen::grade(puzzle);
            for (std::int64_t v :
                 {std::int64_t{g.solvable}, std::int64_t{g.count}, std::int64_t{g.cross},
                  std::int64_t{g.connect}, std::int64_t{g.trials}, std::int64_t{g.trialCost},
                  std::int64_t{g.longestTrial}, std::int64_t{g.connectTrial}, g.searchNodes,
                  g.difficulty}) {
                d.add(v);
            }
        }
    }
    return d.h;
}

TEST(SolverDigest, AnswersStayAsTheyWere) {
    EXPECT_EQ(digestOfBoards(400), 0xa83212109a9f6e5aULL);
}

void addGrade(Digest& d, const stagegen::Grade& g) {
    for (std::int64_t v :
         {std::int64_t{g.solvable}, std::int64_t{g.count}, std::int64_t{g.cross},
          std::int64_t{g.connect}, std::int64_t{g.trials}, std::int64_t{g.trialCost},
          std::int64_t{g.longestTrial}, std::int64_t{g.connectTrial}, g.searchNodes, g.difficulty,
          std::int64_t{g.gaveUp}}) {
        d.add(v);
    }
}

// Crowded boards take many trials one after another, which is where the grader remembers what
// earlier trials found; graded whole and with limits that stop them part way.
TEST(SolverDigest, GradesOfCrowdedBoardsStayAsTheyWere) {
    stagegen::Random rng(40);
    Digest d;
    for (int b = 0; b < 150; ++b) {
        const stagegen::Puzzle puzzle(randomBoard(rng, {7, 30, 45, 9}),
                                      stagegen::PowerSources::MayStayUnwired);
        const stagegen::Grade whole = stagegen::grade(puzzle);
        addGrade(d, whole);
        addGrade(d, stagegen::grade(puzzle, whole.difficulty / 2));
    }
    EXPECT_EQ(d.h, 0x606d7cb0683b906eULL);
}

}  // namespace
