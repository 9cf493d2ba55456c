#include "tools/stagegen/Repair.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "board/rules/Rules.h"
#include "tools/stagegen/Solver.h"

namespace stagegen {

using rules::Cell;
using rules::Wire;

namespace {

bool samePair(const Wire& p, const Wire& q) {
    return (p.a == q.a && p.b == q.b) || (p.a == q.b && p.b == q.a);
}

std::vector<Cell> interior(const Wire& w) {
    std::vector<Cell> cells;
    const int dx = (w.b.x > w.a.x) - (w.b.x < w.a.x), dy = (w.b.y > w.a.y) - (w.b.y < w.a.y);
    for (Cell c{w.a.x + dx, w.a.y + dy}; !(c == w.b); c = {c.x + dx, c.y + dy}) cells.push_back(c);
    return cells;
}

bool passesOver(const Wire& w, Cell c) {
    const auto cells = interior(w);
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// One split that rules out `other`: the first cell that a wire of `other` (not in the stage's
// solution) passes over and that a solution wire passes over too.
bool splitAgainst(rules::Stage& stage, const std::vector<Wire>& other, int maxNumber) {
    auto& solution = stage.solution;
    for (const Wire& theirs : other) {
        const bool shared = std::any_of(solution.begin(), solution.end(),
                                        [&](const Wire& w) { return samePair(w, theirs); });
        if (shared) continue;
        for (Cell m : interior(theirs)) {
            for (size_t i = 0; i < solution.size(); ++i) {
                const Wire ours = solution[i];
                const int number = 2 * rules::lineEnds(ours.type);
                if (!passesOver(ours, m) || number > maxNumber) continue;
                stage.grid.kind[m.x][m.y] = rules::CELL_BULB;
                stage.grid.number[m.x][m.y] = number;
                solution[i] = {ours.type, ours.a, m};
                solution.push_back({ours.type, m, ours.b});
                return true;
            }
        }
    }
    return false;
}

bool crossesAny(const std::vector<Wire>& wires, const Wire& wire) {
    return std::any_of(wires.begin(), wires.end(),
                       [&](const Wire& w) { return rules::wiresCross(w, wire); });
}

// Otherwise a new bulb "1" on such a cell, wired with a single wire to a neighbour that takes
// one more end.
bool attachAgainst(rules::Stage& stage, const std::vector<Wire>& other, int maxNumber) {
    auto& solution = stage.solution;
    for (const Wire& theirs : other) {
        const bool shared = std::any_of(solution.begin(), solution.end(),
                                        [&](const Wire& w) { return samePair(w, theirs); });
        if (shared) continue;
        for (Cell m : interior(theirs)) {
            if (std::any_of(solution.begin(), solution.end(),
                            [&](const Wire& w) { return passesOver(w, m); })) {
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                const auto n = rules::nearestOccupied(stage.grid, m.x, m.y, d);
                if (!n) continue;
                const Wire wire{rules::LINE_SINGLE, m, *n};
                const bool bulb = stage.grid.kindAt(*n) != rules::CELL_POWER;
                if (bulb && stage.grid.numberAt(*n) + 1 > maxNumber) continue;
                if (crossesAny(solution, wire)) continue;
                stage.grid.kind[m.x][m.y] = rules::CELL_BULB;
                stage.grid.number[m.x][m.y] = 1;
                if (bulb) ++stage.grid.number[n->x][n->y];
                solution.push_back(wire);
                return true;
            }
        }
    }
    return false;
}

// The rounds of changed wires are a function of the stage alone (its cells, numbers and its
// solution in order), so a stage met again means the rounds go round the same loop until their
// limit. Many crowded networks fall into one; the stage where the rounds would stop is then
// known without solving the loop again.
class RewireRounds {
  public:
    explicit RewireRounds(const rules::Stage& start) : seen_{start} {}

    // After round `rewires`: when the stage closes a loop, it becomes the stage the last round
    // allowed would leave, and `rewires` that limit.
    void skipLoop(rules::Stage& stage, int& rewires, int limit) {
        for (size_t i = 0; i < seen_.size(); ++i) {
            if (seen_[i].grid == stage.grid && seen_[i].solution == stage.solution) {
                const int loop = static_cast<int>(seen_.size() - i);
                const int left = limit - rewires;
                stage = seen_[i + static_cast<size_t>(left % loop)];
                rewires = limit;
                return;
            }
        }
        seen_.push_back(stage);
    }

  private:
    std::vector<rules::Stage> seen_;  // the stage before the rounds, then after each
};

}  // namespace

bool repairUnique(rules::Stage& stage, const RepairLimits& limits, std::int64_t* proofNodes) {
    int bulbs = 0, rewires = 0;
    RewireRounds rounds(stage);
    for (;;) {
        // The stage's own solution is known, so only another one is searched for.
        const OtherSolutions result =
            solveBeside(Puzzle(stage.grid, PowerSources::MayStayUnwired), stage.solution);
        if (proofNodes) *proofNodes = result.nodes;
        if (result.knownSolves && result.solutions == 0) return true;
        if (result.found.empty()) return false;
        const auto other = result.found.begin();
        if (rewires < limits.rewires &&
            rewireAgainst(stage, *other, limits.maxNumber, limits.order)) {
            ++rewires;
            rounds.skipLoop(stage, rewires, limits.rewires);
        } else if (bulbs < limits.bulbs && (splitAgainst(stage, *other, limits.maxNumber) ||
                                            attachAgainst(stage, *other, limits.maxNumber))) {
            ++bulbs;
        } else {
            return false;
        }
    }
}

}  // namespace stagegen
