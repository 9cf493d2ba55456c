/*
 * Records board changes as steps and replays them backwards or forwards on the state the caller
 * passes in. A wire step holds the wire's type before and after and its list index; a retry step
 * holds two whole states. Undo and redo share one loop with the stacks swapped. The caller has to
 * take over the returned state, or later wire steps may no longer fit.
 */
#include "board/rules/History.h"

#include <algorithm>

namespace rules {

namespace {

// 0 means no wire, which is distinct from the line types 100 and 102.
int typeBetween(const BoardState& state, Cell a, Cell b) {
    const int at = wireBetween(state, a, b);
    return at < 0 ? 0 : state.wires[at].type;
}

// Applies a step backwards (undo) or forwards (redo).
std::optional<Replay> apply(const Step& step, const BoardState& now, bool forwards) {
    if (const auto* wire = std::get_if<WireStep>(&step)) {
        // For a doubling stored as 100 to 102, undo expects 102 on the board and sets 100.
        const int from = forwards ? wire->before : wire->after;
        const int to = forwards ? wire->after : wire->before;
        auto next = setWire(now, wire->a, wire->b, from, to, wire->index);
        if (!next) return std::nullopt;
        return Replay{std::move(*next), std::nullopt};
    }
    const auto& retry = std::get<RetryStep>(step);
    // A retry replaces the state whole, without looking at the current one.
    return forwards ? Replay{retry.after, 0} : Replay{retry.before, retry.movesBefore};
}

// Moves the newest fitting step from `from` to `to`; unfitting ones are dropped.
std::optional<Replay> replay(std::vector<Step>& from, std::vector<Step>& to, const BoardState& now,
                             bool forwards) {
    while (!from.empty()) {
        Step step = std::move(from.back());
        from.pop_back();
        auto done = apply(step, now, forwards);
        // A dropped step goes on neither stack; when none fits, the source stack ends up empty.
        if (!done) continue;
        to.push_back(std::move(step));
        return done;
    }
    return std::nullopt;
}

}  // namespace

std::optional<BoardState> setWire(const BoardState& state, Cell a, Cell b, int expected, int type,
                                  int index) {
    const int at = wireBetween(state, a, b);
    if ((at < 0 ? 0 : state.wires[at].type) != expected) return std::nullopt;
    if (isProtected(state, a, b)) return std::nullopt;
    BoardState next = state;
    if (at >= 0 && type == 0) {
        next.wires.erase(next.wires.begin() + at);
    } else if (at >= 0) {
        next.wires[at].type = type;
    } else if (type != 0) {
        if (firstCrossing(state, a, b) >= 0) return std::nullopt;
        // The index may lie past a list that has since shrunk: index 5 with 3 wires inserts at 3.
        const int place = std::clamp(index, 0, static_cast<int>(next.wires.size()));
        next.wires.insert(next.wires.begin() + place, Wire{type, a, b});
    }
    return next;
}

void History::record(Step step) {
    undo_.push_back(std::move(step));
    redo_.clear();
}

void History::recordWire(const BoardState& from, const BoardState& to, Cell a, Cell b) {
    const int before = typeBetween(from, a, b), after = typeBetween(to, a, b);
    if (before == after) return;
    // A removed or changed wire is indexed in the old state, so undo can put it back in its place;
    // a new one in the new state.
    const int at = wireBetween(before ? from : to, a, b);
    record(WireStep{a, b, before, after, at});
}

std::optional<Replay> History::undo(const BoardState& now) {
    return replay(undo_, redo_, now, false);
}

std::optional<Replay> History::redo(const BoardState& now) {
    return replay(redo_, undo_, now, true);
}

void History::forgetForHint(Cell a, Cell b) {
    redo_.clear();
    const auto retry = std::find_if(undo_.rbegin(), undo_.rend(), [](const Step& step) {
        return std::holds_alternative<RetryStep>(step);
    });
    // base() points just past the newest retry, so that retry and everything older go. With no
    // retry it equals begin() and nothing is erased.
    undo_.erase(undo_.begin(), retry.base());
    const Wire probe{LINE_SINGLE, a, b};
    std::erase_if(undo_, [&](const Step& step) {
        const auto* wire = std::get_if<WireStep>(&step);
        return wire && sameCells(Wire{LINE_SINGLE, wire->a, wire->b}, probe);
    });
}

}  // namespace rules
