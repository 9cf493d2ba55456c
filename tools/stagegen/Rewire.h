#pragma once
// Making a stage's solution unique without a new bulb: one wire where another solution differs
// is stepped down, taken away, doubled or laid, and the numbers of its two cells follow, so the
// other solution no longer meets them. Stepping down comes first: fewer wire ends leave fewer
// ways to meet the numbers, and a network of single wires without loops is most often unique.

#include <vector>

#include "board/rules/Stage.h"

namespace stagegen {

// True when a wire was changed; the stored solution then still solves the stage, every bulb keeps
// 1 to `maxNumber` wire ends and every power source a wire.
bool rewireAgainst(rules::Stage& stage, const std::vector<rules::Wire>& other, int maxNumber);

}  // namespace stagegen
