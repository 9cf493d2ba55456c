#pragma once
// A stage as the rules see it: its cells and its stored solution, read from a map file.

#include <vector>

#include "board/rules/Grid.h"
#include "board/rules/MapFile.h"

namespace rules {

struct Stage {
    Grid grid;
    std::vector<Wire> solution;  // map-file order; type 100 single, 102 double
};

// Cells go into the grid as read; a solution record of type 100 is a single wire and any other
// type a double wire, as the game draws them.
Stage stageOf(const MapFile& map);

// The map file of a stage: cells in x-then-y order, then the solution in its order.
MapFile mapOf(const Stage& stage);

}  // namespace rules
