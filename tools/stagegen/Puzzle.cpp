#include "tools/stagegen/Puzzle.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace stagegen {

using rules::Cell;

Puzzle::Puzzle(const rules::Grid& grid, PowerSources powers) : grid_(grid), powerRule_(powers) {
    addCells();
    addEdges();
    addCrossings();
}

int Puzzle::cellIndex(Cell c) const {
    return rules::inGrid(c) ? index_[c.x][c.y] : -1;
}

int Puzzle::edgeBetween(Cell p, Cell q) const {
    const int i = cellIndex(p), j = cellIndex(q);
    if (i < 0 || j < 0) return -1;
    for (int e : cells_[i].edges) {
        if ((edges_[e].a == i && edges_[e].b == j) || (edges_[e].a == j && edges_[e].b == i)) {
            return e;
        }
    }
    return -1;
}

void Puzzle::addCells() {
    for (auto& column : index_) column.fill(-1);
    cells_.reserve(kMaxCells);
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            const int kind = grid_.kind[x][y];
            if (kind == rules::CELL_EMPTY) continue;
            PuzzleCell cell;
            cell.at = {x, y};
            cell.kind = kind;
            cell.number = grid_.number[x][y];
            cell.power = kind == rules::CELL_POWER;
            const bool unknown = kind == rules::CELL_QUESTION || kind == rules::CELL_QUESTION_ON ||
                                 (cell.power && cell.number <= 0);
            const bool mayStayUnwired = cell.power && powerRule_ == PowerSources::MayStayUnwired;
            cell.minEnds = unknown ? (mayStayUnwired ? 0 : 1) : cell.number;
            cell.maxEnds = unknown ? kMaxEnds : cell.number;
            powers_ += cell.power;
            index_[x][y] = static_cast<int>(cells_.size());
            cells_.push_back(cell);
        }
    }
}

// One edge per pair of nearest occupied neighbours: looking right and up from every cell finds
// each pair once. Cells are numbered column by column, upwards, so the cell above is the next
// one when it shares the column, and the cell to the right is the last one of the row met when
// going through the cells backwards.
void Puzzle::addEdges() {
    const int n = static_cast<int>(cells_.size());
    edges_.reserve(2 * cells_.size());
    std::array<int, kMaxCells> rightOf;
    std::array<int, rules::kGridSize> lastInRow;
    lastInRow.fill(-1);
    for (int i = n - 1; i >= 0; --i) {
        rightOf[i] = lastInRow[cells_[i].at.y];
        lastInRow[cells_[i].at.y] = i;
    }
    for (int i = 0; i < n; ++i) {
        const int above = i + 1 < n && cells_[i + 1].at.x == cells_[i].at.x ? i + 1 : -1;
        for (const bool horizontal : {true, false}) {
            const int other = horizontal ? rightOf[i] : above;
            if (other < 0) continue;
            PuzzleEdge edge;
            edge.a = i;
            edge.b = other;
            edge.horizontal = horizontal;
            const int e = static_cast<int>(edges_.size());
            cells_[edge.a].edges.push_back(e);
            cells_[edge.b].edges.push_back(e);
            cells_[edge.a].neighbours.push_back(edge.b);
            cells_[edge.b].neighbours.push_back(edge.a);
            edges_.push_back(edge);
        }
    }
}

// Wires run along rows and columns, so two cross exactly when a row wire passes over a cell that
// a column wire passes over too; a cell lies under at most one column wire.
void Puzzle::addCrossings() {
    std::array<std::array<int, rules::kGridSize>, rules::kGridSize> underColumn;
    for (auto& column : underColumn) column.fill(-1);
    for (size_t f = 0; f < edges_.size(); ++f) {
        const PuzzleEdge& edge = edges_[f];
        if (edge.horizontal) continue;
        const Cell lower = cells_[edge.a].at, upper = cells_[edge.b].at;
        for (int y = lower.y + 1; y < upper.y; ++y) underColumn[lower.x][y] = static_cast<int>(f);
    }
    for (size_t e = 0; e < edges_.size(); ++e) {
        const PuzzleEdge& edge = edges_[e];
        if (!edge.horizontal) continue;
        const Cell left = cells_[edge.a].at, right = cells_[edge.b].at;
        for (int x = left.x + 1; x < right.x; ++x) {
            const int f = underColumn[x][left.y];
            if (f < 0) continue;
            edges_[e].crossing.push_back(f);
            edges_[static_cast<size_t>(f)].crossing.push_back(static_cast<int>(e));
        }
    }
    // The rules read crossings in rising order of their edges, and they come so: a row wire
    // meets its column wires from left to right, whose edges are numbered by column, and each
    // column wire meets its row wires in the order of this loop.
    for ([[maybe_unused]] const PuzzleEdge& edge : edges_)
        assert(std::is_sorted(edge.crossing.begin(), edge.crossing.end()));
}

}  // namespace stagegen
