#include "tools/stagegen/Puzzle.h"

#include <algorithm>
#include <array>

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
// each pair once. The cell table already says which cells are occupied.
void Puzzle::addEdges() {
    edges_.reserve(2 * cells_.size());
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const Cell at = cells_[i].at;
        for (const bool horizontal : {true, false}) {
            int other = -1;
            for (int step = 1; other < 0; ++step) {
                const Cell c = horizontal ? Cell{at.x + step, at.y} : Cell{at.x, at.y + step};
                if (!rules::inGrid(c)) break;
                other = index_[c.x][c.y];
            }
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
    // The rules read crossings in rising order of their edges.
    for (PuzzleEdge& edge : edges_) std::sort(edge.crossing.begin(), edge.crossing.end());
}

}  // namespace stagegen
