#pragma once
// The difficulty of a stage as a person would meet it: the deductions of Propagation.h applied
// until the board is settled, falling back to a trial (assume a wire, find a contradiction) and,
// where even that is stuck, to search. Of the trials open at a point the person takes the one
// that meets its contradiction in the fewest rounds of deduction. Harder techniques weigh more:
//   difficulty = count + cross + 4 * connect
//              + per trial: 10 + 8 * its rounds + 20 when no trial there works without the
//                connection rules
//              + 60 per search node.

#include <cstdint>
#include <limits>

#include "tools/stagegen/Puzzle.h"

namespace stagegen {

struct Grade {
    bool solvable = false;  // false when the first deductions already find a contradiction
    int count = 0, cross = 0, connect = 0;
    int trials = 0, trialCost = 0;
    int longestTrial = 0;       // most rounds of deduction a trial needs before its contradiction
    bool connectTrial = false;  // some trial needs the connection rules inside it
    std::int64_t searchNodes = 0;  // 0 when deductions and trials settle every wire
    std::int64_t difficulty = 0;
    bool gaveUp = false;  // the difficulty passed `giveUpAbove`; the rest of the grade is partial
};

// With a limit the grading stops as soon as the difficulty is sure to pass it, which is how a
// generator drops a candidate that cannot come nearer its aim than the best one so far.
Grade grade(const Puzzle& puzzle,
            std::int64_t giveUpAbove = std::numeric_limits<std::int64_t>::max());

}  // namespace stagegen
