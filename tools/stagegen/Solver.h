#pragma once
// The complete solver: deductions at every node, then a depth-first search over the wires left
// open. It finds every solution up to the limit, so "unique" is a proof.

#include <cstdint>
#include <span>
#include <vector>

#include "board/rules/Grid.h"
#include "tools/stagegen/Puzzle.h"

namespace stagegen {

struct SolveResult {
    int solutions = 0;       // 0, 1, or the limit when there are at least that many
    std::int64_t nodes = 0;  // search nodes visited
    std::vector<std::vector<rules::Wire>> found;  // up to the limit, each in edge order
};

// Solutions of a stage: wires between nearest occupied neighbours, at most double, none
// crossing; each bulb exactly its number of wire ends, each "?" bulb at least one, each power
// source without a shown number at least one (or none, when it may stay unwired), a shown power
// number exactly; every group of wired cells holding a power source.
SolveResult solve(const rules::Grid& grid, int limit = 2,
                  PowerSources powers = PowerSources::MustBeWired);
SolveResult solve(const Puzzle& puzzle, int limit = 2);

// What a repair asks after each change to a stage whose own solution it knows: the stage's other
// solutions, counted and listed as solve() would list them with that one left out, and whether
// the known wires solve it at all. Where they do, the search ends at the first other solution,
// where solve() would look on for a second one of any kind; a unique stage is searched exactly
// as solve() searches it, nodes and all.
struct OtherSolutions : SolveResult {
    bool knownSolves = false;
};
OtherSolutions solveBeside(const Puzzle& puzzle, const std::vector<rules::Wire>& known);

// The wires of a decided set of bounds, as a stage's solution.
std::vector<rules::Wire> wiresOf(const Puzzle& puzzle, std::span<const std::int8_t> values);

}  // namespace stagegen
