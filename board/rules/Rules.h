#pragma once
// The puzzle's rules as small functions, so the board, the stage solver and the checker can never
// disagree about wire ends, crossings, neighbours or what counts as solved.

#include <optional>
#include <vector>

#include "board/rules/Grid.h"

namespace rules {

// Wire ends a wire of this type gives each of its cells: 1 for 100 and 101, 2 for 102 and 103,
// nothing for any other value.
int lineEnds(int type);

// Twice the signed area of the triangle a, b, c: positive when c lies left of a->b.
long long ccw(Pt a, Pt b, Pt c);

// True when segment b-e strictly crosses segment p-q. Touching at an end, or lying on the same
// line, is no crossing; with wires along rows and columns only perpendicular wires can cross.
bool wiresCross(Pt b, Pt e, Pt p, Pt q);
bool wiresCross(const Wire& w1, const Wire& w2);

enum Direction { DIR_LEFT = 0, DIR_RIGHT = 1, DIR_UP = 2, DIR_DOWN = 3 };

// The nearest occupied cell (any kind 1..5) from (x, y) in a direction along its row (left,
// right) or column (up = larger y, down), passing over empty cells; none at the edge.
std::optional<Cell> nearestOccupied(const Grid& grid, int x, int y, int direction);

// Wire ends at a cell: the sum of lineEnds over the wires that have it as an end.
int wireEndsAt(const std::vector<Wire>& wires, Cell cell);

// The network walk: adds to `visited` every cell reached from `from` along wires (any type),
// depth first in list order. `from` itself is added only when a wire leads back to it.
void walkNetwork(const std::vector<Wire>& wires, Cell from, CellSet& visited);

// The game's clear test: every bulb (kinds 2..5) has wire ends equal to its number, every power
// source has at least one wire end whatever its number, the cells reached from the power sources
// are exactly as many as the bulbs and power sources, and there is a bulb and a power source.
// With wires only between occupied cells that means every bulb and power source is wired into
// the network of a power source.
bool isSolved(const Grid& grid, const std::vector<Wire>& wires);

}  // namespace rules
