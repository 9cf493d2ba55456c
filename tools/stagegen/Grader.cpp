#include "tools/stagegen/Grader.h"

#include <algorithm>
#include <vector>

#include "tools/stagegen/Propagation.h"
#include "tools/stagegen/Solver.h"

namespace stagegen {

namespace {

constexpr int kConnectWeight = 4;
constexpr int kTrialBase = 10;
constexpr int kTrialRoundWeight = 8;
constexpr int kTrialConnectWeight = 20;
constexpr int kSearchNodeWeight = 60;
// A trial deeper than this is no trial a person follows in their head; it counts as this deep.
constexpr int kMaxTrialRounds = 30;

class Grading {
  public:
    Grading(const Puzzle& puzzle, std::int64_t giveUpAbove)
        : puzzle_(puzzle), propagator_(puzzle), giveUpAbove_(giveUpAbove) {}

    Grade run() {
        Bounds bounds = propagator_.initialBounds();
        if (!propagator_.propagate(bounds, &counts_)) return finish();
        grade_.solvable = true;
        while (!bounds.allDecided()) {
            // Every term only grows, so once even the cheapest trial would pass the limit the
            // stage cannot end below it.
            if (soFar() + kTrialBase + kTrialRoundWeight > giveUpAbove_) {
                grade_.gaveUp = true;
                break;
            }
            if (!trial(bounds)) {
                // Stuck: what is left takes guessing; the complete solver's nodes measure it.
                grade_.searchNodes = solve(puzzle_, 2).nodes;
                break;
            }
        }
        return finish();
    }

  private:
    struct Choice {
        int edge = -1, value = 0, rounds = 0;
    };

    // One trial: of the wire values that lead to a contradiction, the one reached in the fewest
    // rounds is ruled out. False when no value leads to one.
    bool trial(Bounds& bounds) {
        Choice best;
        bool withoutConnections = false;
        for (int e = 0; e < static_cast<int>(bounds.lo.size()); ++e) {
            if (bounds.decided(e)) continue;
            for (int v : {static_cast<int>(bounds.lo[e]), static_cast<int>(bounds.hi[e])}) {
                if (solutionTakes(e, v)) continue;
                const int cap = best.edge < 0 ? kMaxTrialRounds : best.rounds - 1;
                // With no fewer rounds left to find, only a contradiction of the counting and
                // crossing rules alone still matters, and that one the full deductions meet too.
                if (cap <= 0) {
                    withoutConnections =
                        propagator_.countsAndCrossingsContradict(bounds, e, v) &&
                        propagator_.roundsToContradiction(bounds, e, v, false, kMaxTrialRounds) > 0;
                    if (withoutConnections) break;
                    continue;
                }
                Bounds attempt = bounds;
                if (propagator_.assume(attempt, e, v, v)) continue;
                int rounds = propagator_.roundsToContradiction(bounds, e, v, true, cap);
                if (rounds == 0 && best.edge < 0) rounds = kMaxTrialRounds;
                if (rounds > 0) best = {e, v, rounds};
                if (!withoutConnections && propagator_.countsAndCrossingsContradict(bounds, e, v)) {
                    withoutConnections =
                        propagator_.roundsToContradiction(bounds, e, v, false, kMaxTrialRounds) > 0;
                }
                if (best.rounds == 1 && withoutConnections) break;
            }
            if (best.rounds == 1 && withoutConnections) break;
        }
        if (best.edge < 0) return false;
        ++grade_.trials;
        grade_.trialCost += kTrialBase + kTrialRoundWeight * best.rounds +
                            (withoutConnections ? 0 : kTrialConnectWeight);
        grade_.longestTrial = std::max(grade_.longestTrial, best.rounds);
        grade_.connectTrial |= !withoutConnections;
        const int e = best.edge, v = best.value;
        const int lo = v == bounds.lo[e] ? v + 1 : bounds.lo[e];
        const int hi = v == bounds.hi[e] && v != bounds.lo[e] ? v - 1 : bounds.hi[e];
        if (!propagator_.assume(bounds, e, lo, hi, &counts_)) grade_.solvable = false;
        return grade_.solvable;
    }

    std::int64_t soFar() const {
        return counts_.count + counts_.cross + kConnectWeight * counts_.connect + grade_.trialCost +
               kSearchNodeWeight * grade_.searchNodes;
    }

    // The deductions never rule out a solution, and every solution lies within the bounds the
    // trials leave, so assuming a value that a solution takes meets no contradiction: one
    // solution, found once, spares those attempts.
    bool solutionTakes(int e, int v) {
        if (!solutionSought_) {
            solutionSought_ = true;
            const SolveResult found = solve(puzzle_, 1);
            if (!found.found.empty()) solution_ = valuesOf(found.found.front());
        }
        return !solution_.empty() && solution_[e] == v;
    }

    std::vector<int> valuesOf(const std::vector<rules::Wire>& wires) const {
        std::vector<int> values(puzzle_.edges().size(), 0);
        for (const rules::Wire& w : wires) {
            values[puzzle_.edgeBetween(w.a, w.b)] = w.type == rules::LINE_DOUBLE ? 2 : 1;
        }
        return values;
    }

    Grade finish() {
        grade_.count = counts_.count;
        grade_.cross = counts_.cross;
        grade_.connect = counts_.connect;
        grade_.difficulty = soFar();
        grade_.gaveUp |= grade_.difficulty > giveUpAbove_;
        return grade_;
    }

    const Puzzle& puzzle_;
    Propagator propagator_;
    std::int64_t giveUpAbove_;
    DeductionCounts counts_;
    Grade grade_;
    bool solutionSought_ = false;
    std::vector<int> solution_;  // per edge; empty when the stage has no solution
};

}  // namespace

Grade grade(const Puzzle& puzzle, std::int64_t giveUpAbove) {
    return Grading(puzzle, giveUpAbove).run();
}

}  // namespace stagegen
