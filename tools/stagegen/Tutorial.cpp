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
            // Starts with every wire doubled; tapping the empty cells under the two that should be
            // single steps them down, and the double wire between the right-hand bulbs, with no
            // empty cell under it, stays. Three columns and two rows put the play screen's arrow
            // on the empty cell (2, 1) and keep the caption clear of the board on every screen.
            return make(
                {{1, 1, CELL_POWER, 0},
                 {3, 1, CELL_BULB, 3},
                 {1, 2, CELL_BULB, 1},
                 {3, 2, CELL_BULB, 3}},
                {{LINE_SINGLE, 1, 1, 3, 1}, {LINE_DOUBLE, 3, 1, 3, 2}, {LINE_SINGLE, 3, 2, 1, 2}});
        case 4:
            // The two "1"s facing each other across the middle row tempt a wire that would cut
            // the top "1" off: its only wire runs down the middle column. The "1"s at the sides
            // get their power through the "2"s below them. Three rows on seven columns leave the
            // caption below the board.
            return make({{0, 0, CELL_BULB, 2},
                         {3, 0, CELL_POWER, 0},
                         {6, 0, CELL_BULB, 2},
                         {0, 1, CELL_BULB, 1},
                         {6, 1, CELL_BULB, 1},
                         {3, 2, CELL_BULB, 1}},
                        {{LINE_SINGLE, 3, 0, 3, 2},
                         {LINE_SINGLE, 0, 0, 3, 0},
                         {LINE_SINGLE, 3, 0, 6, 0},
                         {LINE_SINGLE, 0, 0, 0, 1},
                         {LINE_SINGLE, 6, 0, 6, 1}});
        default:
            return std::nullopt;
    }
}

}  // namespace stagegen
