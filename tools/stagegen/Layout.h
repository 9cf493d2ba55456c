#pragma once
// Where a stage's cells lie, as the board shows them: the occupied extent, whether the teaching
// caption leaves every cell free, and a key that is equal for two stages exactly when one is the
// other turned, mirrored or shifted.

#include <string>

#include "board/rules/Grid.h"

namespace stagegen {

struct Extent {
    int minX = rules::kGridSize, maxX = -1, minY = rules::kGridSize, maxY = -1;

    int columns() const { return maxX - minX + 1; }
    int rows() const { return maxY - minY + 1; }
    bool empty() const { return maxX < minX; }
};

Extent extentOf(const rules::Grid& grid);

// The play screen fits the occupied extent to the screen's width (at most 1.2 times) with its
// middle 46 units above the screen's middle, and shows a teaching caption whose upper edge lies
// 116 units under the board's middle. True when every cell stays above that edge on the widest
// screen; narrower screens shrink the board more than the gap, so they keep it free too.
bool captionClear(const rules::Grid& grid);

// The same for every turn, mirror and shift of the occupied cells; the numbers play no part, so
// two stages with one layout and other numbers count as the same.
std::string layoutKey(const rules::Grid& grid);

}  // namespace stagegen
