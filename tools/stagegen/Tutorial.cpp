#include "tools/stagegen/Tutorial.h"

#include <initializer_list>
#include <tuple>

namespace stagegen {

namespace {

using rules::CELL_BULB;
using rules::CELL_POWER;
using rules::LINE_DOUBLE;
using rules::LINE_SINGLE;

using CellRow = std::tuple<int, int, int, int>;       // x, y, kind, number
using WireRow = std::tuple<int, int, int, int, int>;  // type, x1, y1, x2, y2

rules::Stage make(std::initializer_list<CellRow> cells, std::initializer_list<WireRow> wires) {
    rules::Stage stage;
    for (auto [x, y, kind, number] : cells) {
        stage.grid.kind[x][y] = kind;
        stage.grid.number[x][y] = number;
    }
    for (auto [type, x1, y1, x2, y2] : wires) stage.solution.push_back({type, {x1, y1}, {x2, y2}});
    return stage;
}

}  // namespace

std::optional<rules::Stage> tutorialStage(int stage) {
    switch (stage) {
        case 1:  // the dotted guide runs across cell (2, 2): one single wire
            return make({{1, 2, CELL_POWER, 0}, {3, 2, CELL_BULB, 1}}, {{LINE_SINGLE, 1, 2, 3, 2}});
        case 2:  // the same place, doubled
            return make({{1, 2, CELL_POWER, 0}, {3, 2, CELL_BULB, 2}}, {{LINE_DOUBLE, 1, 2, 3, 2}});
        case 3:
            // Starts with every wire doubled; tapping the empty cells under them steps them down.
            // The middle cell (2, 1), under the wire to the "1", sits just below the board's
            // centre.
            return make(
                {{0, 2, CELL_POWER, 0},
                 {2, 2, CELL_BULB, 4},
                 {2, 0, CELL_BULB, 1},
                 {4, 2, CELL_BULB, 2}},
                {{LINE_SINGLE, 0, 2, 2, 2}, {LINE_SINGLE, 2, 2, 2, 0}, {LINE_DOUBLE, 2, 2, 4, 2}});
        case 4:
            // The two "1"s facing each other across the middle tempt a wire that would cut the
            // top "1" off: its only wire runs down the middle column.
            return make({{0, 0, CELL_BULB, 2},
                         {2, 0, CELL_POWER, 0},
                         {4, 0, CELL_BULB, 2},
                         {0, 2, CELL_BULB, 1},
                         {4, 2, CELL_BULB, 1},
                         {2, 4, CELL_BULB, 1}},
                        {{LINE_SINGLE, 2, 0, 2, 4},
                         {LINE_SINGLE, 0, 0, 2, 0},
                         {LINE_SINGLE, 2, 0, 4, 0},
                         {LINE_SINGLE, 0, 0, 0, 2},
                         {LINE_SINGLE, 4, 0, 4, 2}});
        default:
            return std::nullopt;
    }
}

}  // namespace stagegen
