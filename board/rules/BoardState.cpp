/*
 * Decides moves on a board value and works out what every cell shows. A move checks the state it
 * is given, then changes a copy, so a refusal costs no copy and the caller's state stays as it
 * was. Wires are found by their pair of cells, and an index found this way holds only until the
 * wire list changes. The evaluation counts wire ends first, lights the cells from that count, then
 * fills in the remaining numbers and the solved flag.
 */
#include "board/rules/BoardState.h"

#include "board/rules/Rules.h"

namespace rules {

BoardState freshBoard(const Grid& grid, const std::vector<Wire>& solution) {
    BoardState state;
    state.grid = grid;
    state.solution = solution;
    // Kept parallel to the solution: entry i tells whether solution wire i has been revealed.
    state.revealed.assign(solution.size(), false);
    return state;
}

bool sameCells(const Wire& a, const Wire& b) {
    return (a.a == b.a && a.b == b.b) || (a.a == b.b && a.b == b.a);
}

int wireBetween(const BoardState& state, Cell a, Cell b) {
    // The type of the probe has no effect, since sameCells compares only the ends.
    const Wire probe{LINE_SINGLE, a, b};
    for (size_t i = 0; i < state.wires.size(); ++i)
        if (sameCells(state.wires[i], probe)) return static_cast<int>(i);
    return -1;
}

// Looks at the solution, not at the laid wires, so a pair can be protected while no wire joins it.
// Entries missing from a short revealed list count as not revealed.
bool isProtected(const BoardState& state, Cell a, Cell b) {
    const Wire probe{LINE_SINGLE, a, b};
    for (size_t i = 0; i < state.solution.size(); ++i)
        if (i < state.revealed.size() && state.revealed[i] && sameCells(state.solution[i], probe))
            return true;
    return false;
}

int firstCrossing(const BoardState& state, Cell a, Cell b) {
    const Wire probe{LINE_SINGLE, a, b};
    for (size_t i = 0; i < state.wires.size(); ++i)
        if (wiresCross(probe, state.wires[i])) return static_cast<int>(i);
    return -1;
}

namespace {

Move refused(Refusal why, int blocking = -1) {
    return Move{std::nullopt, why, blocking};
}

Move made(BoardState next) {
    return Move{std::move(next), Refusal::None, -1};
}

// b is the first occupied cell met going from a along their shared row or column.
bool isNearest(const Grid& grid, Cell a, Cell b) {
    // Stays -1 when the cells share no row or column, or are the same cell. From (2,3) to (5,3)
    // the row matches and x grows, so the direction is DIR_RIGHT.
    int direction = -1;
    if (a.y == b.y && b.x < a.x) direction = DIR_LEFT;
    if (a.y == b.y && b.x > a.x) direction = DIR_RIGHT;
    if (a.x == b.x && b.y > a.y) direction = DIR_UP;
    if (a.x == b.x && b.y < a.y) direction = DIR_DOWN;
    if (direction < 0) return false;
    const auto nearest = nearestOccupied(grid, a.x, a.y, direction);
    return nearest && *nearest == b;
}

// The wire between a and b, checked for a move that changes it.
int changeableWire(const BoardState& state, Cell a, Cell b, Refusal& why) {
    const int at = wireBetween(state, a, b);
    // A missing wire is reported before protection, so a protected pair without a wire gives
    // NoWire. The reason is set on every path, which lets callers declare it uninitialised.
    why = at < 0 ? Refusal::NoWire : isProtected(state, a, b) ? Refusal::Protected : Refusal::None;
    return why == Refusal::None ? at : -1;
}

}  // namespace

Move lay(const BoardState& state, Cell a, Cell b) {
    // An off-grid cell counts as empty, so it is refused here and the later checks only get cells
    // of the grid.
    if (!state.grid.occupied(a) || !state.grid.occupied(b)) return refused(Refusal::NotOccupied);
    if (!isNearest(state.grid, a, b)) return refused(Refusal::NotNearest);
    if (wireBetween(state, a, b) >= 0) return refused(Refusal::AlreadyLaid);
    const int crossing = firstCrossing(state, a, b);
    if (crossing >= 0) return refused(Refusal::Crossing, crossing);
    BoardState next = state;
    // Goes to the end because the lighting follows the wires in list order.
    next.wires.push_back({LINE_SINGLE, a, b});
    return made(std::move(next));
}

Move doubleWire(const BoardState& state, Cell a, Cell b) {
    Refusal why;
    const int at = changeableWire(state, a, b, why);
    if (at < 0) return refused(why);
    if (state.wires[at].type != LINE_SINGLE) return refused(Refusal::NotSingle);
    BoardState next = state;
    next.wires[at].type = LINE_DOUBLE;
    return made(std::move(next));
}

Move removeWire(const BoardState& state, Cell a, Cell b) {
    Refusal why;
    const int at = changeableWire(state, a, b, why);
    if (at < 0) return refused(why);
    BoardState next = state;
    next.wires.erase(next.wires.begin() + at);
    return made(std::move(next));
}

Move stepDown(const BoardState& state, Cell a, Cell b) {
    Refusal why;
    const int at = changeableWire(state, a, b, why);
    if (at < 0) return refused(why);
    // A wire that is not double is handed to removeWire, which repeats the same checks on the same
    // state.
    if (state.wires[at].type != LINE_DOUBLE) return removeWire(state, a, b);
    BoardState next = state;
    next.wires[at].type = LINE_SINGLE;
    return made(std::move(next));
}

// --- Evaluation ------------------------------------------------------------------------------

namespace {

// Relies on the four bulb kinds being consecutive, 2 to 5; empty (0) and power (1) fall outside.
bool isBulbKind(int kind) {
    return kind >= CELL_BULB && kind <= CELL_QUESTION_ON;
}

// Holds references to the grid, wires and result, so all three must outlive it. The constructor
// adds to the end counts, so the result has to start from zero.
class Lighting {
  public:
    Lighting(const Grid& grid, const std::vector<Wire>& wires, Evaluation& out)
        : grid_(grid), wires_(wires), out_(out) {
        for (size_t i = 0; i < wires.size(); ++i) {
            const int ends = lineEnds(wires[i].type);
            for (Cell end : {wires[i].a, wires[i].b}) {
                if (!inGrid(end)) continue;
                out_.cells[end.x][end.y].ends += ends;
                cellWires_[end.x][end.y].push_back(static_cast<int>(i));
            }
        }
    }

    void run() {
        for (int pass = 0; pass < 2; ++pass) {
            // Visited cells are cleared for each pass but lit ones stay lit. Take single wires
            // P-U, U-B, B-C, C-P in that order, with P a power source and U, B, C numbered 3, 2,
            // 2. The first pass leaves U unlit and reaches B before C is lit, so B stays dark; in
            // the second, C is already lit and B lights.
            visited_ = CellSet();
            for (int x = 0; x < kGridSize; ++x)
                for (int y = 0; y < kGridSize; ++y)
                    if (grid_.kind[x][y] == CELL_POWER) walk({x, y});
        }
    }

  private:
    // The cell is looked at again for each of its wires, so a bulb whose live neighbour lights
    // further down the walk can still light on its next wire. An unlit bulb passes the walk on
    // but is no live neighbour. A power source is not marked visited when a pass starts from it,
    // so the walk may come back into it.
    void walk(Cell c) {
        CellVerdict& v = out_.cells[c.x][c.y];
        for (int i : cellWires_[c.x][c.y]) {
            const Wire& w = wires_[i];
            const Cell other = w.a == c ? w.b : w.a;
            v.reached = true;
            if (grid_.number[c.x][c.y] == v.ends && hasLiveNeighbour(c)) v.lit = true;
            // insert both tests and marks, so a loop of wires cannot make the recursion endless.
            if (inGrid(other) && visited_.insert(other)) walk(other);
        }
    }

    bool hasLiveNeighbour(Cell c) const {
        for (int i : cellWires_[c.x][c.y]) {
            const Wire& w = wires_[i];
            const Cell other = w.a == c ? w.b : w.a;
            if (!inGrid(other)) continue;
            const int kind = grid_.kind[other.x][other.y];
            if (kind == CELL_POWER || (isBulbKind(kind) && out_.at(other).lit)) return true;
        }
        return false;
    }

    const Grid& grid_;
    const std::vector<Wire>& wires_;
    Evaluation& out_;
    std::array<std::array<std::vector<int>, kGridSize>, kGridSize> cellWires_;
    CellSet visited_;
};

}  // namespace

Evaluation evaluate(const Grid& grid, const std::vector<Wire>& wires) {
    Evaluation out;
    Lighting(grid, wires, out).run();
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            CellVerdict& v = out.cells[x][y];
            // Needs the end counts made while constructing Lighting. A cell numbered 3 with 4 ends
            // gets -1 and is over-full.
            v.remaining = grid.number[x][y] - v.ends;
            v.overfull = v.remaining < 0;
        }
    }
    out.solved = isSolved(grid, wires);
    return out;
}

Evaluation evaluate(const BoardState& state) {
    return evaluate(state.grid, state.wires);
}

bool isSolved(const BoardState& state) {
    return isSolved(state.grid, state.wires);
}

}  // namespace rules
