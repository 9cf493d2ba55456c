// The connection rules are the subtle part of the solver: on generated boards of middling size
// its answers must match a plain search that knows only counting and crossings and checks the
// rest on each finished board.
#include <gtest/gtest.h>

#include "board/rules/Rules.h"
#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Solver.h"

namespace {

using rules::Grid;

class PlainSearch {
  public:
    explicit PlainSearch(const Grid& grid) : grid_(grid), puzzle_(grid) {
        values_.assign(puzzle_.edges().size(), -1);
    }

    int count() {
        visit(0);
        return found_;
    }

  private:
    bool cellFits(int i) const {
        const stagegen::PuzzleCell& cell = puzzle_.cells()[i];
        int laid = 0, open = 0;
        for (int e : cell.edges) values_[e] < 0 ? ++open : laid += values_[e];
        return laid <= cell.maxEnds && laid + 2 * open >= cell.minEnds;
    }

    bool crossingFree(size_t e) const {
        if (values_[e] <= 0) return true;
        for (int f : puzzle_.edges()[e].crossing) {
            if (values_[f] > 0) return false;
        }
        return true;
    }

    void visit(size_t e) {
        if (found_ >= 2) return;
        if (e == values_.size()) {
            std::vector<std::int8_t> v(values_.begin(), values_.end());
            if (finished(stagegen::wiresOf(puzzle_, v))) ++found_;
            return;
        }
        for (int v = 0; v <= 2; ++v) {
            values_[e] = v;
            const auto& edge = puzzle_.edges()[e];
            if (crossingFree(e) && cellFits(edge.a) && cellFits(edge.b)) visit(e + 1);
        }
        values_[e] = -1;
    }

    // Numbers and the network on a finished board; a "?" bulb shows what it got.
    bool finished(const std::vector<rules::Wire>& wires) const {
        Grid shown = grid_;
        for (const stagegen::PuzzleCell& c : puzzle_.cells()) {
            const int ends = rules::wireEndsAt(wires, c.at);
            if (ends < c.minEnds || ends > c.maxEnds) return false;
            shown.number[c.at.x][c.at.y] = ends;
        }
        return rules::isSolved(shown, wires);
    }

    Grid grid_;
    stagegen::Puzzle puzzle_;
    std::vector<int> values_;
    int found_ = 0;
};

TEST(SolverReference, AgreesOnGeneratedBoardsWithAndWithoutHiddenNumbers) {
    int ambiguous = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        stagegen::GenerateOptions o;
        o.width = 7, o.height = 7, o.bulbs = 14, o.powers = 1 + static_cast<int>(seed % 2);
        const auto made = stagegen::generate(o, seed);
        ASSERT_TRUE(made) << seed;
        Grid grid = made->stage.grid;
        EXPECT_EQ(PlainSearch(grid).count(), 1) << seed;
        // Hiding every third bulb's number usually lets other solutions in.
        int n = 0;
        for (auto& column : grid.kind) {
            for (int& kind : column) {
                if (kind == rules::CELL_BULB && n++ % 3 == 0) kind = rules::CELL_QUESTION;
            }
        }
        const int expected = PlainSearch(grid).count();
        ambiguous += expected > 1;
        EXPECT_EQ(stagegen::solve(grid).solutions, expected) << seed;
    }
    EXPECT_GT(ambiguous, 4);
}

}  // namespace
