#pragma once
// Making a stage's solution unique without changing it: when the solver finds another solution,
// a new bulb is put on an empty cell that one of the other solution's wires must pass over and
// that one of the stage's own wires already passes over. The stage's wire is split in two at the
// new bulb (which needs twice that wire's ends), and the other solution is gone.

#include "board/rules/Stage.h"

namespace stagegen {

// Solutions are counted with power sources allowed to stay unwired, which also makes the stage
// unique under the clear test. True when the stage ends with exactly one solution (its own) after
// at most `maxRepairs` new bulbs, none needing more than `maxNumber` wire ends. The stage may be
// changed either way.
bool repairUnique(rules::Stage& stage, int maxNumber, int maxRepairs);

}  // namespace stagegen
