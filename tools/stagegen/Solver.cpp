#include "tools/stagegen/Solver.h"

#include "tools/stagegen/Propagation.h"

namespace stagegen {

namespace {

class Search {
  public:
    Search(const Puzzle& puzzle, int limit) : puzzle_(puzzle), propagator_(puzzle), limit_(limit) {}

    SolveResult run() {
        // The game never clears a board without a bulb or without a power source.
        const int bulbs = static_cast<int>(puzzle_.cells().size()) - puzzle_.powerCount();
        if (bulbs == 0 || puzzle_.powerCount() == 0) return std::move(result_);
        Bounds bounds = propagator_.initialBounds();
        if (propagator_.propagate(bounds)) visit(bounds);
        return std::move(result_);
    }

  private:
    void visit(const Bounds& bounds) {
        ++result_.nodes;
        const int e = branchEdge(bounds);
        if (e < 0) {
            ++result_.solutions;
            result_.found.push_back(wiresOf(puzzle_, {bounds.lo.data(), bounds.lo.size()}));
            return;
        }
        for (int v = bounds.hi[e]; v >= bounds.lo[e] && result_.solutions < limit_; --v) {
            Bounds next = bounds;
            if (propagator_.assume(next, e, v, v)) visit(next);
        }
    }

    // The open wire at the cell with the fewest open wires: its choices settle the most.
    int branchEdge(const Bounds& bounds) const {
        int best = -1, bestOpen = 1 << 30;
        for (const PuzzleCell& cell : puzzle_.cells()) {
            int open = 0, first = -1;
            for (int e : cell.edges) {
                if (!bounds.decided(e)) ++open, first = first < 0 ? e : first;
            }
            if (open > 0 && open < bestOpen) best = first, bestOpen = open;
        }
        return best;
    }

    const Puzzle& puzzle_;
    Propagator propagator_;
    int limit_;
    SolveResult result_;
};

}  // namespace

SolveResult solve(const Puzzle& puzzle, int limit) {
    return Search(puzzle, limit).run();
}

SolveResult solve(const rules::Grid& grid, int limit, PowerSources powers) {
    return solve(Puzzle(grid, powers), limit);
}

std::vector<rules::Wire> wiresOf(const Puzzle& puzzle, std::span<const std::int8_t> values) {
    std::vector<rules::Wire> wires;
    for (size_t e = 0; e < values.size(); ++e) {
        if (values[e] <= 0) continue;
        const PuzzleEdge& edge = puzzle.edges()[e];
        wires.push_back({values[e] == 1 ? rules::LINE_SINGLE : rules::LINE_DOUBLE,
                         puzzle.cells()[edge.a].at, puzzle.cells()[edge.b].at});
    }
    return wires;
}

}  // namespace stagegen
