/*
 * Works out wire ends, crossings, neighbours and the clear test from the grid and wires passed in,
 * keeping no state between calls. isSolved joins the pieces: it counts the wire ends at the cells
 * and walks the wires from the power sources into one shared set of reached cells.
 */
#include "board/rules/Rules.h"

namespace rules {

int lineEnds(int type) {
    if (type == 100 || type == 101) return 1;
    if (type == 102 || type == 103) return 2;
    return 0;
}

long long ccw(Pt a, Pt b, Pt c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

namespace {

// -1, 0 or 1, so the products below cannot overflow whatever the points.
int sign(long long v) {
    return (v > 0) - (v < 0);
}

}  // namespace

bool wiresCross(Pt b, Pt e, Pt p, Pt q) {
    // The ends of each segment must lie on opposite sides of the other's line; an end on that line
    // gives 0, so touching does not count.
    return sign(ccw(b, e, p)) * sign(ccw(b, e, q)) < 0 &&
           sign(ccw(p, q, b)) * sign(ccw(p, q, e)) < 0;
}

bool wiresCross(const Wire& w1, const Wire& w2) {
    return wiresCross(centreOf(w1.a), centreOf(w1.b), centreOf(w2.a), centreOf(w2.b));
}

std::optional<Cell> nearestOccupied(const Grid& grid, int x, int y, int direction) {
    static constexpr int kStep[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    if (direction < 0 || direction > 3) return std::nullopt;
    Cell c{x + kStep[direction][0], y + kStep[direction][1]};
    for (; inGrid(c); c = {c.x + kStep[direction][0], c.y + kStep[direction][1]}) {
        if (grid.occupied(c)) return c;
    }
    return std::nullopt;
}

int wireEndsAt(const std::vector<Wire>& wires, Cell cell) {
    int ends = 0;
    for (const Wire& w : wires) {
        if (w.a == cell) ends += lineEnds(w.type);
        if (w.b == cell) ends += lineEnds(w.type);
    }
    return ends;
}

void walkNetwork(const std::vector<Wire>& wires, Cell from, CellSet& visited) {
    for (const Wire& w : wires) {
        if (!(w.a == from) && !(w.b == from)) continue;
        const Cell other = w.a == from ? w.b : w.a;
        // Going on only from newly added cells is what ends the walk on a loop of wires.
        if (visited.insert(other)) walkNetwork(wires, other, visited);
    }
}

bool isSolved(const Grid& grid, const std::vector<Wire>& wires) {
    CellSet reached;
    int bulbs = 0, powers = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const int kind = grid.kind[x][y];
            const int ends = wireEndsAt(wires, {x, y});
            if (kind >= CELL_BULB && kind <= CELL_QUESTION_ON) {
                ++bulbs;
                if (ends != grid.number[x][y]) return false;
            } else if (kind == CELL_POWER) {
                // The walk also comes back along the wire it left by, so a wired source gets into
                // the set itself: one source joined to one bulb gives 2 reached cells.
                walkNetwork(wires, {x, y}, reached);
                ++powers;
                if (ends == 0) return false;
            }
        }
    }
    // Without the last two tests an empty grid would count as solved, since 0 equals 0.
    return bulbs + powers == reached.size() && bulbs > 0 && powers > 0;
}

}  // namespace rules
