#include "tools/stagegen/Puzzle.h"

#include <algorithm>

#include "board/rules/Rules.h"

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
// each pair once.
void Puzzle::addEdges() {
    edges_.reserve(2 * cells_.size());
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        for (int direction : {rules::DIR_RIGHT, rules::DIR_UP}) {
            const auto other =
                rules::nearestOccupied(grid_, cells_[i].at.x, cells_[i].at.y, direction);
            if (!other) continue;
            PuzzleEdge edge;
            edge.a = i;
            edge.b = cellIndex(*other);
            edge.horizontal = direction == rules::DIR_RIGHT;
            const int e = static_cast<int>(edges_.size());
            cells_[edge.a].edges.push_back(e);
            cells_[edge.b].edges.push_back(e);
            cells_[edge.a].neighbours.push_back(edge.b);
            cells_[edge.b].neighbours.push_back(edge.a);
            edges_.push_back(edge);
        }
    }
}

// Wires run along rows and columns, so two cross exactly when a row wire passes strictly over
// the column of a column wire that passes strictly over the row.
void Puzzle::addCrossings() {
    const auto crosses = [&](const PuzzleEdge& row, const PuzzleEdge& column) {
        const Cell r0 = cells_[row.a].at, r1 = cells_[row.b].at;
        const Cell c0 = cells_[column.a].at, c1 = cells_[column.b].at;
        return r0.x < c0.x && c0.x < r1.x && c0.y < r0.y && r0.y < c1.y;
    };
    for (size_t e = 0; e < edges_.size(); ++e) {
        for (size_t f = e + 1; f < edges_.size(); ++f) {
            const auto& p = edges_[e];
            const auto& q = edges_[f];
            if (p.horizontal == q.horizontal) continue;
            if (p.horizontal ? crosses(p, q) : crosses(q, p)) {
                edges_[e].crossing.push_back(static_cast<int>(f));
                edges_[f].crossing.push_back(static_cast<int>(e));
            }
        }
    }
}

}  // namespace stagegen
