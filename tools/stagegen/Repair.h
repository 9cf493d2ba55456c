#pragma once
// Making a stage's solution unique: while the solver finds another solution, one wire of the
// stage's own solution where the other differs is changed (Rewire.h), or else a new bulb is put
// on an empty cell that one of the other solution's wires must pass over: on one of the stage's
// own wires there (the wire is split in two at the new bulb, which needs twice that wire's
// ends), or beside them as a "1" wired to a neighbour. Either way the other solution is gone.

#include <cstdint>

#include "board/rules/Stage.h"
#include "tools/stagegen/Rewire.h"

namespace stagegen {

struct RepairLimits {
    int maxNumber = 4;  // no bulb needs more wire ends
    int bulbs = 3;      // new bulbs
    int rewires = 12;   // rounds of changed wires in the solution
    RewireOrder order = RewireOrder::LowerFirst;
};

// Solutions are counted with power sources allowed to stay unwired, which also makes the stage
// unique under the clear test. True when the stage ends with exactly one solution (its own)
// within the limits. The stage may be changed either way. `proofNodes`, when given, gets the
// search nodes of the last solve, the one that proved the solution unique: a stage that took the
// solver many nodes tends to take a person many trials, so it foretells the grade cheaply.
bool repairUnique(rules::Stage& stage, const RepairLimits& limits,
                  std::int64_t* proofNodes = nullptr);

}  // namespace stagegen
