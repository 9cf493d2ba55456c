#include "tools/stagegen/Solver.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "tools/stagegen/Propagation.h"

namespace stagegen {

namespace {

// The game never clears a board without a bulb or without a power source.
bool mayHaveSolutions(const Puzzle& puzzle) {
    const int bulbs = static_cast<int>(puzzle.cells().size()) - puzzle.powerCount();
    return bulbs > 0 && puzzle.powerCount() > 0;
}

class Search {
  public:
    Search(const Puzzle& puzzle, int limit) : puzzle_(puzzle), propagator_(puzzle), limit_(limit) {}

    // Solutions equal to `known` (a value per edge) are passed over, not counted.
    void passOver(const std::vector<std::int8_t>& known) { known_ = &known; }

    SolveResult run() {
        if (!mayHaveSolutions(puzzle_)) return std::move(result_);
        Bounds bounds = propagator_.initialBounds();
        if (propagator_.propagate(bounds)) visit(bounds);
        return std::move(result_);
    }

  private:
    void visit(const Bounds& bounds) {
        ++result_.nodes;
        const int e = branchEdge(bounds);
        if (e < 0) {
            if (known_ && std::equal(known_->begin(), known_->end(), bounds.lo.begin())) return;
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
            if (bestOpen == 1) break;  // no later cell can have fewer
        }
        return best;
    }

    const Puzzle& puzzle_;
    Propagator propagator_;
    int limit_;
    SolveResult result_;
    const std::vector<std::int8_t>* known_ = nullptr;
};

// Whether wires, a value per edge, solve the stage: each cell has as many wire ends as it may,
// no two wires cross, and every group of wired cells holds a power source. This is what
// propagating them as decided bounds finds, without the rules' bookkeeping.
bool solves(const Puzzle& puzzle, const std::vector<std::int8_t>& values) {
    const int n = static_cast<int>(puzzle.cells().size());
    std::array<int, kMaxCells> ends{}, group;
    std::iota(group.begin(), group.begin() + n, 0);
    const auto find = [&group](int i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t e = 0; e < values.size(); ++e) {
        if (values[e] < 1) continue;
        const PuzzleEdge& edge = puzzle.edges()[e];
        for (int f : edge.crossing) {
            if (values[static_cast<size_t>(f)] >= 1) return false;
        }
        ends[edge.a] += values[e], ends[edge.b] += values[e];
        group[find(edge.a)] = find(edge.b);
    }
    std::array<bool, kMaxCells> powered{};
    for (int i = 0; i < n; ++i) {
        const PuzzleCell& cell = puzzle.cells()[i];
        if (ends[i] < cell.minEnds || ends[i] > cell.maxEnds) return false;
        if (cell.power) powered[find(i)] = true;
    }
    for (int i = 0; i < n; ++i) {
        if (!powered[find(i)]) return false;
    }
    return true;
}

// Per edge; empty when the wires are no solution's list: a wire joins no two neighbours, is of
// neither wire type, or joins a pair that another wire joins too.
std::vector<std::int8_t> valuesOf(const Puzzle& puzzle, const std::vector<rules::Wire>& wires) {
    std::vector<std::int8_t> values(puzzle.edges().size(), 0);
    for (const rules::Wire& w : wires) {
        const int e = puzzle.edgeBetween(w.a, w.b);
        const int ends = w.type == rules::LINE_SINGLE ? 1 : w.type == rules::LINE_DOUBLE ? 2 : 0;
        if (e < 0 || ends == 0 || values[static_cast<size_t>(e)] != 0) return {};
        values[static_cast<size_t>(e)] = static_cast<std::int8_t>(ends);
    }
    return values;
}

}  // namespace

SolveResult solve(const Puzzle& puzzle, int limit) {
    return Search(puzzle, limit).run();
}

OtherSolutions solveBeside(const Puzzle& puzzle, const std::vector<rules::Wire>& known) {
    const std::vector<std::int8_t> values = valuesOf(puzzle, known);
    // Whether the known wires solve the stage decides how far the search must go: past one
    // other solution when they do, past two when they do not, as solve() would count them.
    OtherSolutions result;
    result.knownSolves = !values.empty() && mayHaveSolutions(puzzle) && solves(puzzle, values);
    Search search(puzzle, result.knownSolves ? 1 : 2);
    if (!values.empty()) search.passOver(values);
    static_cast<SolveResult&>(result) = search.run();
    return result;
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
