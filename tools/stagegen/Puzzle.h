#pragma once
// A stage seen as a constraint problem: its occupied cells, the possible wires between nearest
// occupied neighbours, and which of those wires cross.

#include <array>
#include <vector>

#include "board/rules/Grid.h"
#include "tools/stagegen/SmallList.h"

namespace stagegen {

// Whether a power source without a shown number must carry a wire. The game's clear test says
// it must; a player who was never told so may leave one unwired, so a fair stage has one
// solution either way.
enum class PowerSources { MustBeWired, MayStayUnwired };

constexpr int kMaxCells = rules::kGridSize * rules::kGridSize;
// Each cell has at most a right and an upper neighbour of its own.
constexpr int kMaxEdges = 2 * kMaxCells;

struct PuzzleCell {
    rules::Cell at;
    int kind = rules::CELL_EMPTY;
    int number = 0;
    // Wire ends the cell may take. A bulb's number is exact; a "?" bulb, unknown to the player,
    // takes any number from 1; a power source takes at least one (or none, when it may stay
    // unwired), exactly its number if shown.
    int minEnds = 0, maxEnds = 0;
    bool power = false;
    SmallList<int, 4> edges;       // possible wires at this cell, one a direction at most
    SmallList<int, 4> neighbours;  // the cell at the other end of each of those wires
};

struct PuzzleEdge {
    int a = 0, b = 0;  // cells: left then right, or lower then upper
    bool horizontal = false;
    // Edges that may not carry a wire at the same time as this one, in rising order: at most one
    // across each cell it passes over.
    SmallList<int, rules::kGridSize> crossing;
};

class Puzzle {
  public:
    explicit Puzzle(const rules::Grid& grid, PowerSources powers = PowerSources::MustBeWired);

    const rules::Grid& grid() const { return grid_; }
    const std::vector<PuzzleCell>& cells() const { return cells_; }
    const std::vector<PuzzleEdge>& edges() const { return edges_; }
    // Index of the cell at (x, y) in cells(), or -1 for an empty cell.
    int cellIndex(rules::Cell c) const;
    // Index of the edge joining two cells (either order), or -1 when they are not neighbours.
    int edgeBetween(rules::Cell p, rules::Cell q) const;
    int powerCount() const { return powers_; }
    PowerSources powerRule() const { return powerRule_; }

  private:
    void addCells();
    void addEdges();
    void addCrossings();

    rules::Grid grid_;
    PowerSources powerRule_;
    std::vector<PuzzleCell> cells_;
    std::vector<PuzzleEdge> edges_;
    std::array<std::array<int, rules::kGridSize>, rules::kGridSize> index_{};
    int powers_ = 0;
};

// The most wire ends a cell can have: a double wire in each of four directions.
constexpr int kMaxEnds = 8;

}  // namespace stagegen
