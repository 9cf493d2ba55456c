#pragma once
// Plain values for a stage's cells and wires, shared by the board and the stage tools.
// Cells are addressed (x, y): x the column 0..8, y the row 0..8, growing upward.

#include <array>
#include <bitset>
#include <vector>

namespace rules {

constexpr int kGridSize = 9;
constexpr int kCellSize = 96;  // board units per cell: cell (x, y) is centred at (96x, 96y)

enum CellKind {
    CELL_EMPTY = 0,
    CELL_POWER = 1,
    CELL_BULB = 2,
    CELL_BULB_ON = 3,
    CELL_QUESTION = 4,
    CELL_QUESTION_ON = 5,
};

enum LineType { LINE_SINGLE = 100, LINE_DOUBLE = 102 };

struct Cell {
    int x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline bool inGrid(Cell c) {
    return c.x >= 0 && c.x < kGridSize && c.y >= 0 && c.y < kGridSize;
}

// A point in board coordinates; wide enough that products of differences never overflow.
struct Pt {
    long long x = 0, y = 0;
};

inline Pt centreOf(Cell c) {
    return {c.x * kCellSize, c.y * kCellSize};
}

// The cells of a board: kinds and numbers indexed [x][y], as the board holds them.
struct Grid {
    std::array<std::array<int, kGridSize>, kGridSize> kind{};
    std::array<std::array<int, kGridSize>, kGridSize> number{};

    int kindAt(Cell c) const { return inGrid(c) ? kind[c.x][c.y] : CELL_EMPTY; }
    int numberAt(Cell c) const { return inGrid(c) ? number[c.x][c.y] : 0; }
    bool occupied(Cell c) const { return kindAt(c) != CELL_EMPTY; }

    friend bool operator==(const Grid&, const Grid&) = default;
};

// A wire between two cells of one row or column; the order of the ends has no meaning.
struct Wire {
    int type = LINE_SINGLE;
    Cell a, b;

    friend bool operator==(const Wire&, const Wire&) = default;
};

// The visited set of a walk over the wires, like the board's check list.
class CellSet {
  public:
    // False when the cell is already in the set (or off the grid); otherwise adds it.
    bool insert(Cell c) {
        if (!inGrid(c) || contains(c)) return false;
        bits_.set(c.x * kGridSize + c.y);
        return true;
    }
    bool contains(Cell c) const { return inGrid(c) && bits_.test(c.x * kGridSize + c.y); }
    int size() const { return static_cast<int>(bits_.count()); }

  private:
    std::bitset<kGridSize * kGridSize> bits_;
};

}  // namespace rules
