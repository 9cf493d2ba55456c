// The stage file reader: whatever a file holds, what it keeps is a board the game can build
// (cells inside the grid, each once, known kinds; solution wires between two cell centres), and
// writing what it kept and reading that again gives the same board with nothing set aside.
#include <cstdint>

#include "board/rules/Grid.h"
#include "board/rules/MapFile.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool sameCells(const rules::MapFile& a, const rules::MapFile& b) {
    if (a.cells.size() != b.cells.size()) return false;
    for (size_t i = 0; i < a.cells.size(); ++i) {
        const rules::CellRecord &x = a.cells[i], &y = b.cells[i];
        if (x.x != y.x || x.y != y.y || x.kind != y.kind || x.number != y.number) return false;
    }
    return true;
}

bool sameWires(const rules::MapFile& a, const rules::MapFile& b) {
    if (a.wires.size() != b.wires.size()) return false;
    for (size_t i = 0; i < a.wires.size(); ++i) {
        const rules::WireRecord &x = a.wires[i], &y = b.wires[i];
        if (x.type != y.type || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const rules::MapFile map = rules::parseMap(fuzz::bytes(data, size));
    bool taken[rules::kGridSize][rules::kGridSize] = {};
    for (const rules::CellRecord& c : map.cells) {
        FUZZ_CHECK(c.x >= 0 && c.x < rules::kGridSize && c.y >= 0 && c.y < rules::kGridSize);
        FUZZ_CHECK(c.kind == 1 || c.kind == 2 || c.kind == 4);
        FUZZ_CHECK(!taken[c.x][c.y]);
        taken[c.x][c.y] = true;
    }
    for (const rules::WireRecord& w : map.wires) {
        FUZZ_CHECK(w.type >= 100);
        for (int v : {w.x1, w.y1, w.x2, w.y2}) FUZZ_CHECK(v >= 0 && v < rules::kGridSize);
        FUZZ_CHECK(w.x1 != w.x2 || w.y1 != w.y2);
    }
    const rules::MapFile again = rules::parseMap(rules::writeMap(map));
    FUZZ_CHECK(again.skipped.empty());
    FUZZ_CHECK(sameCells(map, again));
    FUZZ_CHECK(sameWires(map, again));
    return 0;
}
