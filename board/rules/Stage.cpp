/*
 * Converts a map file's records into a stage's grid and wires, and a stage back into records.
 */
#include "board/rules/Stage.h"

namespace rules {

Stage stageOf(const MapFile& map) {
    Stage stage;
    for (const CellRecord& c : map.cells) {
        // The coordinates index the grid directly, so they must lie in 0..8, as parseMap ensures.
        stage.grid.kind[c.x][c.y] = c.kind;
        stage.grid.number[c.x][c.y] = c.number;
    }
    for (const WireRecord& w : map.wires) {
        stage.solution.push_back(
            {w.type == LINE_SINGLE ? LINE_SINGLE : LINE_DOUBLE, {w.x1, w.y1}, {w.x2, w.y2}});
    }
    return stage;
}

MapFile mapOf(const Stage& stage) {
    MapFile map;
    // The grid holds no record order, so cells come out column by column.
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (stage.grid.kind[x][y] != CELL_EMPTY) {
                map.cells.push_back({x, y, stage.grid.kind[x][y], stage.grid.number[x][y]});
            }
        }
    }
    for (const Wire& w : stage.solution) map.wires.push_back({w.type, w.a.x, w.a.y, w.b.x, w.b.y});
    return map;
}

}  // namespace rules
