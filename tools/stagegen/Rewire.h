#pragma once
// Making a stage's solution unique without a new bulb: the wires where another solution differs
// are changed, and the numbers of their cells follow, so the other solution no longer meets them.
// Lowering: every such double is stepped down and every such single that can go is taken away in
// one go (fewer wire ends leave fewer ways to meet the numbers, and a network of single wires
// without loops is most often unique, so crowded boards converge this way); only when none can,
// one of them is doubled or laid. Raising does the same the other way round: one wire doubled or
// laid first, which leaves larger numbers that settle more by counting alone, so easier boards.

#include <vector>

#include "board/rules/Stage.h"

namespace stagegen {

enum class RewireOrder { LowerFirst, RaiseFirst };

// True when a wire was changed; the stored solution then still solves the stage, every bulb
// (shown or hidden behind "?") keeps 1 to `maxNumber` wire ends and every power source a wire.
bool rewireAgainst(rules::Stage& stage, const std::vector<rules::Wire>& other, int maxNumber,
                   RewireOrder order = RewireOrder::LowerFirst);

}  // namespace stagegen
