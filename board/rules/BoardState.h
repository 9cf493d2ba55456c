#pragma once
// A board as a plain value: the stage's cells, the wires on it and the part of the stored
// solution that hints have shown. A move makes a new state or says why it cannot be made; the
// evaluation says what every cell shows. The board on screen, hints, undo and the stage tools
// all work on these, so they can never disagree about the rules.

#include <array>
#include <optional>
#include <vector>

#include "board/rules/Grid.h"

namespace rules {

struct BoardState {
    Grid grid;                   // kinds as the stage gives them: power, bulb, hidden-number bulb
    std::vector<Wire> wires;     // on the board, in the order they came; the lighting walks so
    std::vector<Wire> solution;  // the stage's stored solution, in map-file order
    std::vector<bool> revealed;  // per solution wire: shown by a hint, its cells' wire is fixed

    friend bool operator==(const BoardState&, const BoardState&) = default;
};

// A board of these cells and this solution, with no wire laid and nothing revealed.
BoardState freshBoard(const Grid& grid, const std::vector<Wire>& solution);

enum class Refusal {
    None,
    NotOccupied,  // an end is an empty cell
    NotNearest,   // the second cell is not the nearest occupied one along a row or column
    Crossing,     // the new wire would cross a wire on the board
    AlreadyLaid,  // the two cells already have a wire
    NoWire,       // the two cells have no wire
    NotSingle,    // only a single wire can be doubled
    Protected,    // a revealed solution wire joins the two cells
};

// The outcome of a move: the new state, or the reason it was refused (and for a crossing, the
// index of the first wire in the way).
struct Move {
    std::optional<BoardState> state;
    Refusal refusal = Refusal::None;
    int blocking = -1;

    explicit operator bool() const { return state.has_value(); }
};

// Same cells: the two wires join the same pair of cells, in either order.
bool sameCells(const Wire& a, const Wire& b);
// The index of the wire joining a and b, or -1.
int wireBetween(const BoardState& state, Cell a, Cell b);
// True when a revealed solution wire joins a and b.
bool isProtected(const BoardState& state, Cell a, Cell b);
// The index of the first wire that the segment a-b would cross, or -1.
int firstCrossing(const BoardState& state, Cell a, Cell b);

// A new single wire from a to the nearest occupied cell b, appended to the wires.
Move lay(const BoardState& state, Cell a, Cell b);
// The single wire between a and b becomes double.
Move doubleWire(const BoardState& state, Cell a, Cell b);
// The wire between a and b goes, whatever its type.
Move removeWire(const BoardState& state, Cell a, Cell b);
// A double wire becomes single; a single wire goes.
Move stepDown(const BoardState& state, Cell a, Cell b);

// What one cell shows after the lighting.
struct CellVerdict {
    int ends = 0;       // wire ends at the cell (a double wire counts 2)
    int remaining = 0;  // its number minus its ends; below 0 when over-full
    bool overfull = false;
    bool lit = false;      // a bulb switched on; a power source showing the lit look
    bool reached = false;  // looked at by the lighting walk out of a power source
};

struct Evaluation {
    std::array<std::array<CellVerdict, kGridSize>, kGridSize> cells{};
    bool solved = false;

    const CellVerdict& at(Cell c) const { return cells[c.x][c.y]; }
};

// The lighting follows the game exactly: two depth-first passes out of every power source in
// x-then-y order, over each cell's wires in the order they came. A bulb lights when its ends
// equal its number and a wire joins it to a power source or a lit bulb; the second pass lets a
// bulb light whose live neighbour lit only after the bulb was visited in the first.
Evaluation evaluate(const Grid& grid, const std::vector<Wire>& wires);
Evaluation evaluate(const BoardState& state);

// The clear test of the shared rules on a board state.
bool isSolved(const BoardState& state);

}  // namespace rules
