#pragma once
// Deductions on the bounds of every possible wire (0 none, 1 single, 2 double). The solver runs
// them at every node of its search; the grader counts which of them a stage needs.
//
// Every rule is sound: it only removes values that no solution can have.
//  - count: a cell's wire ends lie between its least and most ends, which bounds each wire;
//  - cross: a wire that is surely laid forbids every wire crossing it;
//  - connect: a group of cells that can reach no power source is a contradiction; a wire whose
//    loss would cut cells off from every power source is laid; a wire that would close a group
//    without a power source (every cell of it saturated) is kept below that value.

#include <array>
#include <cstdint>
#include "tools/stagegen/CutLabels.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/SmallList.h"

namespace stagegen {

using EdgeValues = SmallList<std::int8_t, kMaxEdges>;

struct Bounds {
    EdgeValues lo, hi;  // per edge of the puzzle

    bool decided(int e) const { return lo[e] == hi[e]; }
    bool allDecided() const;
};

// What the deductions did, by rule; the grader weighs these.
struct DeductionCounts {
    int count = 0;    // cells whose count tightened a wire
    int cross = 0;    // wires ruled out by a crossing
    int connect = 0;  // wires tightened by a connection rule
};

class Propagator {
  public:
    explicit Propagator(const Puzzle& puzzle) : puzzle_(puzzle) {}

    // Every wire 0..2, less where a cell cannot take a double wire.
    Bounds initialBounds() const;

    // Runs the rules until nothing changes. False on a contradiction (bounds then unusable).
    bool propagate(Bounds& bounds, DeductionCounts* counts = nullptr) const;

    // Narrows one wire to lo..hi and propagates. False on a contradiction. The bounds must be
    // settled: left by a propagate() or assume() that returned true.
    bool assume(Bounds& bounds, int edge, int lo, int hi, DeductionCounts* counts = nullptr) const;

    // Sets one wire to `value` and deduces in rounds, each round applying every rule (the
    // connection rules only when `connect`) to the bounds as the round found them. Returns the
    // round that meets a contradiction (1 when the value clashes at once), or 0 when the rules
    // run dry first or `maxRounds` pass without one.
    int roundsToContradiction(Bounds bounds, int edge, int value, bool connect,
                              int maxRounds) const;
    // The same from settled bounds, as for assume(), and quicker: their first round has less
    // to look at.
    int roundsToContradictionFromSettled(Bounds bounds, int edge, int value, bool connect,
                                         int maxRounds) const;

    // Whether setting one wire to `value` and applying only the counting and crossing rules
    // until they settle meets a contradiction. Those rules only narrow, so this is exactly
    // whether their rounds would meet one at all, however many rounds it takes. The bounds must
    // be settled, as for assume().
    bool countsAndCrossingsContradict(Bounds bounds, int edge, int value) const;

  private:
    class Run;
    // What a run from settled bounds works out from them before any rule runs, kept for the
    // next run from the same bounds: the solver's sibling branches start from the same bounds,
    // and so do all the grader's trials at one step. A propagator is thus for one thread.
    struct SettledTables {
        bool filled = false;
        EdgeValues lo, hi;  // the bounds they were worked out from
        std::array<int, kMaxCells> sumLo, sumHi;
        int possible = 0;
        // The groups of laid wires, once a run asked for them (see Run::keepLaidGroups()).
        bool groupsKept = false;
        std::array<int, kMaxCells> label, nextMember, groupSize, groupPower, groupSpare;
        // The cut labels covered these bounds when they had been made this many times, with
        // these wires gone since they were.
        int cutsCoveredAt = -1;
        CutLabels::Removed cutsRemoved;
    };
    // The tables of the settled bounds runs start from, and those of the bounds the last run that
    // settled some ended with: most often the next bounds to start from.
    SettledTables& settledFor(const Bounds& bounds) const;
    SettledTables& spareTables() const { return tables_[1 - settledAt_]; }
    const Puzzle& puzzle_;
    mutable std::array<SettledTables, 2> tables_;
    mutable int settledAt_ = 0;
    mutable CutLabels cuts_;  // kept from run to run, as the bounds narrow
};

}  // namespace stagegen
