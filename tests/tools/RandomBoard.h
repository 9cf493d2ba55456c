#pragma once
// Random boards for the solver's tests: random cells whose numbers come from a random wiring,
// some of them then nudged or hidden, so that the boards have no, one and many solutions and
// need trials and guesses.

#include <algorithm>
#include <vector>

#include "board/rules/Grid.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"

namespace stagegen_test {

struct BoardSize {
    int smallestSide = 3, fewestCells = 2, mostCells = 28, mostPowers = 3;
};

inline rules::Grid randomBoard(stagegen::Random& rng, BoardSize size = {}) {
    rules::Grid grid;
    const int width = rng.between(size.smallestSide, 9), height = rng.between(size.smallestSide, 9);
    const int cells = std::min(width * height, rng.between(size.fewestCells, size.mostCells));
    const int powers = rng.between(1, size.mostPowers);
    for (int placed = 0; placed < cells;) {
        const int x = rng.below(width), y = rng.below(height);
        if (grid.kind[x][y] != rules::CELL_EMPTY) continue;
        grid.kind[x][y] = placed++ < powers ? rules::CELL_POWER : rules::CELL_BULB;
    }
    const stagegen::Puzzle layout(grid);
    std::vector<int> wires(layout.edges().size(), 0);
    for (size_t e = 0; e < wires.size(); ++e) {
        bool free = !rng.chance(0.35);
        for (int f : layout.edges()[e].crossing) free = free && wires[f] == 0;
        if (free) wires[e] = rng.between(1, 2);
    }
    for (const stagegen::PuzzleCell& cell : layout.cells()) {
        int ends = 0;
        for (int e : cell.edges) ends += wires[e];
        if (ends == 0 || rng.chance(0.06)) ends = std::max(1, ends + rng.between(-1, 1));
        int& kind = grid.kind[cell.at.x][cell.at.y];
        if (kind == rules::CELL_POWER) {
            grid.number[cell.at.x][cell.at.y] = rng.chance(0.3) ? ends : 0;
        } else {
            grid.number[cell.at.x][cell.at.y] = ends;
            if (rng.chance(0.15)) kind = rules::CELL_QUESTION;
        }
    }
    return grid;
}

}  // namespace stagegen_test
