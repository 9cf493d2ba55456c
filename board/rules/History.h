#pragma once
// The player's steps on a board state, for undo and redo. A step is kept as the wire between
// two cells before and after it, so undoing it changes only that wire and leaves whatever a
// hint did since; a retry is kept as the whole board before and after it.

#include <variant>
#include <vector>

#include "board/rules/BoardState.h"

namespace rules {

struct WireStep {
    Cell a, b;
    int before = 0, after = 0;  // type of the wire between a and b; 0 when there is none
    int index = 0;              // where the wire stands (or stood) in the wires, for its order
};

struct RetryStep {
    BoardState before, after;
    int movesBefore = 0;
};

using Step = std::variant<WireStep, RetryStep>;

// What undoing or redoing a step gives: the new state, and for a retry step the move count that
// goes with it.
struct Replay {
    BoardState state;
    std::optional<int> moves;
};

class History {
  public:
    // A new step: it can be undone, and nothing undone before can be redone any more.
    void record(Step step);
    // The step of a move from `from` to `to` on the wire between a and b, if the wire changed.
    void recordWire(const BoardState& from, const BoardState& to, Cell a, Cell b);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    const std::vector<Step>& undoSteps() const { return undo_; }

    // The newest step taken back (or the oldest undone one made again). Steps whose wire no
    // longer is as they left it (a hint changed it, or bringing a wire back would cross one
    // laid since) are dropped on the way; nothing when no step fits.
    std::optional<Replay> undo(const BoardState& now);
    std::optional<Replay> redo(const BoardState& now);

    // After a hint: steps on the wire between a and b go (the hint has taken that wire over),
    // nothing undone can be redone, and no retry before it can be taken back (that would throw
    // the bought hint away), nor any step of the board before that retry.
    void forgetForHint(Cell a, Cell b);

  private:
    std::vector<Step> undo_, redo_;
};

// Sets the wire between a and b to `type` (0: no wire), bringing a wire back at `index`; nothing
// when the wire is not `expected` now, is protected, or a wire brought back would cross one.
std::optional<BoardState> setWire(const BoardState& state, Cell a, Cell b, int expected, int type,
                                  int index);

}  // namespace rules
