#include "tools/stagegen/Grader.h"

#include <algorithm>

#include "tools/stagegen/Propagation.h"
#include "tools/stagegen/Solver.h"

namespace stagegen {

namespace {

constexpr int kConnectWeight = 4;
constexpr int kTrialBase = 10;
constexpr int kTrialMax = 40;
constexpr int kSearchNodeWeight = 60;

int total(const DeductionCounts& c) {
    return c.count + c.cross + c.connect;
}

class Grading {
  public:
    explicit Grading(const Puzzle& puzzle) : puzzle_(puzzle), propagator_(puzzle) {}

    Grade run() {
        Bounds bounds = propagator_.initialBounds();
        if (!propagator_.propagate(bounds, &counts_)) return finish();
        grade_.solvable = true;
        while (!bounds.allDecided()) {
            if (!trial(bounds)) {
                // Stuck: what is left takes guessing; the complete solver's nodes measure it.
                grade_.searchNodes = solve(puzzle_, 2).nodes;
                break;
            }
        }
        return finish();
    }

  private:
    // One trial: the first end value of an open wire that leads to a contradiction is ruled
    // out. False when no such value exists.
    bool trial(Bounds& bounds) {
        for (int e = 0; e < static_cast<int>(bounds.lo.size()); ++e) {
            if (bounds.decided(e)) continue;
            for (int v : {static_cast<int>(bounds.lo[e]), static_cast<int>(bounds.hi[e])}) {
                Bounds attempt = bounds;
                DeductionCounts inside;
                if (propagator_.assume(attempt, e, v, v, &inside)) continue;
                ++grade_.trials;
                grade_.trialCost += std::min(kTrialMax, kTrialBase + total(inside));
                const int lo = v == bounds.lo[e] ? v + 1 : bounds.lo[e];
                const int hi = v == bounds.hi[e] && v != bounds.lo[e] ? v - 1 : bounds.hi[e];
                if (!propagator_.assume(bounds, e, lo, hi, &counts_)) grade_.solvable = false;
                return grade_.solvable;
            }
        }
        return false;
    }

    Grade finish() {
        grade_.count = counts_.count;
        grade_.cross = counts_.cross;
        grade_.connect = counts_.connect;
        grade_.difficulty = grade_.count + grade_.cross + kConnectWeight * grade_.connect +
                            grade_.trialCost + kSearchNodeWeight * grade_.searchNodes;
        return grade_;
    }

    const Puzzle& puzzle_;
    Propagator propagator_;
    DeductionCounts counts_;
    Grade grade_;
};

}  // namespace

Grade grade(const Puzzle& puzzle) {
    return Grading(puzzle).run();
}

}  // namespace stagegen
