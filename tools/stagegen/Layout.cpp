/*
 * Scans a grid's occupied cells to measure the box around them and to compare layouts. The caption
 * test needs only that box's rows and columns. The key instead writes the cells out in all eight
 * orientations and keeps the smallest text, so equal layouts meet at one string.
 */
#include "tools/stagegen/Layout.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace stagegen {

namespace {

constexpr double kFittedWidth = 440;  // the 480 wide screen less its margins
constexpr double kMostScale = 1.2;
constexpr double kCaptionBelowMiddle = 116;

bool occupied(int kind) {
    return kind != rules::CELL_EMPTY;
}

// A cell as the layout key sees it: power source or bulb (a "?" is a bulb too).
char markOf(int kind) {
    return kind == rules::CELL_POWER ? 'P' : 'B';
}

}  // namespace

Extent extentOf(const rules::Grid& grid) {
    // Starts inside out, so a grid without occupied cells stays empty().
    Extent e;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            if (!occupied(grid.kind[x][y])) continue;
            e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
        }
    }
    return e;
}

bool captionClear(const rules::Grid& grid) {
    const Extent e = extentOf(grid);
    if (e.empty()) return true;
    const int span = std::max(e.columns(), e.rows());
    const double scale = std::min(kMostScale, kFittedWidth / (rules::kCellSize * span));
    // Half the board's height on screen. Where the width fit sets the scale, this is 220 * rows /
    // span: 5 columns by 2 rows give 88, which is clear, and 5 by 3 give 132, which is not.
    const double lowestEdge = e.rows() * rules::kCellSize / 2.0 * scale;
    return lowestEdge < kCaptionBelowMiddle;
}

std::string layoutKey(const rules::Grid& grid) {
    struct Mark {
        int x, y;
        char kind;
    };
    std::vector<Mark> marks;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            if (occupied(grid.kind[x][y])) marks.push_back({x, y, markOf(grid.kind[x][y])});
        }
    }
    std::string best;
    for (int turn = 0; turn < 8; ++turn) {
        std::vector<Mark> moved;
        for (const Mark& m : marks) {
            // In turn 3, (2,1) is mirrored to (-2,1), then turned once to (-1,-2); the shift below
            // removes such negatives.
            int x = turn & 1 ? -m.x : m.x, y = m.y;  // mirror, then turn a quarter 0..3 times
            for (int q = 0; q < turn / 2; ++q) std::swap(x, y), x = -x;
            moved.push_back({x, y, m.kind});
        }
        int minX = 0, minY = 0;
        if (!moved.empty()) {
            minX = std::min_element(moved.begin(), moved.end(), [](auto& a, auto& b) {
                       return a.x < b.x;
                   })->x;
            minY = std::min_element(moved.begin(), moved.end(), [](auto& a, auto& b) {
                       return a.y < b.y;
                   })->y;
        }
        // Turning changes the scan order, so without sorting one set of cells could give different
        // texts.
        std::sort(moved.begin(), moved.end(), [&](const Mark& a, const Mark& b) {
            return std::tie(a.x, a.y) < std::tie(b.x, b.y);
        });
        std::string key;
        for (const Mark& m : moved) {
            key += std::to_string(m.x - minX) + "," + std::to_string(m.y - minY) + m.kind + ";";
        }
        if (turn == 0 || key < best) best = key;
    }
    return best;
}

}  // namespace stagegen
