#include "tools/stagegen/Grader.h"

#include <algorithm>
#include <vector>

#include "tools/stagegen/Assumptions.h"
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
// Up to this many rounds a trial is followed without first asking whether its value holds.
constexpr int kFewRounds = 1;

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
    // rounds is ruled out, the first in edge order among equals. False when no value leads to one.
    bool trial(Bounds& bounds) {
        if (!solutionSought_) seekSolution(bounds);
        assumptions_.boundsNarrowed();
        // The values open here (each wire's lowest and highest) that no witness shows to hold,
        // in edge order.
        SmallList<Choice, 2 * kMaxEdges> open;
        for (int e = 0; e < static_cast<int>(bounds.lo.size()); ++e) {
            if (bounds.decided(e)) continue;
            for (int v : {static_cast<int>(bounds.lo[e]), static_cast<int>(bounds.hi[e])}) {
                if (!assumptions_.knownToHold(bounds, e, v)) open.push_back({e, v, 0});
            }
        }
        const int bestAt = cheapest(bounds, open);
        if (bestAt < 0) return false;
        const Choice best = open[static_cast<size_t>(bestAt)];
        const bool withoutConnections = someAlone(bounds, open);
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

    // The index in `open` of the trial that meets its contradiction in the fewest rounds, the
    // first among equals; -1 when none meets one. A value that does meet one, but not within the
    // rounds followed, counts as the most rounds. Trials that were quick before are followed
    // first, so that the others need only be followed until they can no longer win.
    int cheapest(const Bounds& bounds, SmallList<Choice, 2 * kMaxEdges>& open) {
        SmallList<int, 2 * kMaxEdges> order;
        for (int k = 0; k < static_cast<int>(open.size()); ++k) order.push_back(k);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return assumptions_.roundsAtMost(open[a].edge, open[a].value) <
                   assumptions_.roundsAtMost(open[b].edge, open[b].value);
        });
        int bestAt = -1, bestRounds = 0;
        for (int k : order) {
            Choice& c = open[static_cast<size_t>(k)];
            const int cap = bestAt < 0 ? kMaxTrialRounds : k < bestAt ? bestRounds : bestRounds - 1;
            if (cap <= 0) continue;
            // A value that holds meets no contradiction in any number of rounds, and settling
            // the bounds once (remembered for the trials after this one) costs less than
            // following two rounds or more; for one round, it costs more.
            if (cap > kFewRounds && !assumptions_.contradicts(bounds, c.edge, c.value)) continue;
            int rounds =
                propagator_.roundsToContradictionFromSettled(bounds, c.edge, c.value, true, cap);
            if (rounds > 0) {
                assumptions_.knowContradicts(c.edge, c.value);
            } else if (cap == kMaxTrialRounds &&
                       assumptions_.contradicts(bounds, c.edge, c.value)) {
                rounds = kMaxTrialRounds;
            }
            if (rounds == 0) continue;
            assumptions_.setRounds(c.edge, c.value, rounds);
            c.rounds = bestRounds = rounds;
            bestAt = k;
        }
        return bestAt;
    }

    // Whether some trial open here meets a contradiction by the counting and crossing rules
    // alone (any such one also meets it with every rule). Those that did before come first.
    bool someAlone(const Bounds& bounds, const SmallList<Choice, 2 * kMaxEdges>& open) {
        for (bool before : {true, false}) {
            for (const Choice& c : open) {
                if (assumptions_.aloneBefore(c.edge, c.value) != before) continue;
                const bool alone =
                    propagator_.countsAndCrossingsContradict(bounds, c.edge, c.value) &&
                    propagator_.roundsToContradictionFromSettled(bounds, c.edge, c.value, false,
                                                                 kMaxTrialRounds) > 0;
                assumptions_.setAlone(c.edge, c.value, alone);
                if (alone) return true;
            }
        }
        return false;
    }

    std::int64_t soFar() const {
        return counts_.count + counts_.cross + kConnectWeight * counts_.connect + grade_.trialCost +
               kSearchNodeWeight * grade_.searchNodes;
    }

    // The deductions never rule out a solution, and every solution lies within the bounds the
    // trials leave, so a solution is a witness for every value it takes.
    void seekSolution(const Bounds& bounds) {
        solutionSought_ = true;
        const SolveResult found = solve(puzzle_, 1);
        if (found.found.empty()) return;
        const std::vector<int> values = valuesOf(found.found.front());
        Bounds solution;
        for (int v : values) {
            solution.lo.push_back(static_cast<std::int8_t>(v));
            solution.hi.push_back(static_cast<std::int8_t>(v));
        }
        assumptions_.addWitness(solution, bounds);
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
    Assumptions assumptions_{propagator_};
    bool solutionSought_ = false;
};

}  // namespace

Grade grade(const Puzzle& puzzle, std::int64_t giveUpAbove) {
    return Grading(puzzle, giveUpAbove).run();
}

}  // namespace stagegen
