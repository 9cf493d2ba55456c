// Moves on a board state and its evaluation, as the board, hints and tools share them.
#include <gtest/gtest.h>

#include "board/rules/BoardState.h"

namespace {

using rules::BoardState;
using rules::Cell;
using rules::Refusal;
using rules::Wire;

constexpr int P = rules::CELL_POWER, B = rules::CELL_BULB, Q = rules::CELL_QUESTION;

// Power (0, 3); bulbs (3, 3) of 2, (6, 3) of 1, (3, 0) of 1, (3, 6) of 1, (1, 5) and (5, 5) of 1;
// the solution joins the power to (3, 3), revealed.
BoardState crossBoard() {
    // The solution passed to freshBoard is the single wire (1, 5) - (5, 5), which is not laid yet.
    // Laid are a single wire (3, 0) - (3, 3) and a double one (3, 3) - (6, 3), so the power source
    // starts unwired.
    rules::Grid grid;
    const std::tuple<int, int, int, int> cells[] = {{0, 3, P, 1}, {3, 3, B, 2}, {6, 3, B, 1},
                                                    {3, 0, B, 1}, {3, 6, B, 1}, {1, 5, B, 1},
                                                    {5, 5, B, 1}};
    for (auto [x, y, kind, number] : cells) grid.kind[x][y] = kind, grid.number[x][y] = number;
    BoardState state = rules::freshBoard(grid, {Wire{100, {1, 5}, {5, 5}}});
    state.wires = {Wire{100, {3, 0}, {3, 3}}, Wire{102, {3, 3}, {6, 3}}};
    return state;
}

// Runs each move function from a given state and checks the refusal, the blocking wire and the
// resulting wires.
TEST(BoardState, MovesAndTheirRefusals) {
    // Lays the solution wire as wire 2 and marks solution entry 0 as revealed, which is what makes
    // it protected. It runs along row 5 from x = 1 to 5, so it also blocks the column from (3, 3)
    // to (3, 6) at (3, 5); that is the blocking index 2 expected below.
    BoardState revealedTop = crossBoard();
    revealedTop.wires.push_back({100, {1, 5}, {5, 5}});
    revealedTop.revealed[0] = true;
    struct Case {
        const char* what;
        rules::Move (*move)(const BoardState&, Cell, Cell);
        BoardState from;
        Cell a, b;
        Refusal refusal;
        std::vector<Wire> after;  // when made
        int blocking = -1;
    };
    const BoardState s = crossBoard();
    // The wires in "after" are compared in order: a new wire goes to the end and a changed one
    // keeps its place. The ends keep their stored order too, so doubling from (3, 3) to (3, 0)
    // still gives (3, 0) first. Removing takes a double wire away at once, while stepping down
    // turns 102 into 100 and takes a 100 away.
    const Case cases[] = {
        {"lay to the nearest",
         rules::lay,
         s,
         {0, 3},
         {3, 3},
         Refusal::None,
         {{100, {3, 0}, {3, 3}}, {102, {3, 3}, {6, 3}}, {100, {0, 3}, {3, 3}}}},
        {"lay onto an empty cell", rules::lay, s, {0, 3}, {2, 3}, Refusal::NotOccupied, {}},
        {"lay past the nearest", rules::lay, s, {0, 3}, {6, 3}, Refusal::NotNearest, {}},
        {"lay off the row", rules::lay, s, {0, 3}, {1, 5}, Refusal::NotNearest, {}},
        {"lay over a laid wire", rules::lay, s, {3, 3}, {3, 0}, Refusal::AlreadyLaid, {}},
        {"lay across a wire", rules::lay, revealedTop, {3, 3}, {3, 6}, Refusal::Crossing, {}, 2},
        {"double a single",
         rules::doubleWire,
         s,
         {3, 3},
         {3, 0},
         Refusal::None,
         {{102, {3, 0}, {3, 3}}, {102, {3, 3}, {6, 3}}}},
        {"double a double", rules::doubleWire, s, {3, 3}, {6, 3}, Refusal::NotSingle, {}},
        {"double nothing", rules::doubleWire, s, {0, 3}, {3, 3}, Refusal::NoWire, {}},
        {"double a revealed wire",
         rules::doubleWire,
         revealedTop,
         {1, 5},
         {5, 5},
         Refusal::Protected,
         {}},
        {"remove a double",
         rules::removeWire,
         s,
         {6, 3},
         {3, 3},
         Refusal::None,
         {{100, {3, 0}, {3, 3}}}},
        {"remove a revealed wire",
         rules::removeWire,
         revealedTop,
         {5, 5},
         {1, 5},
         Refusal::Protected,
         {}},
        {"step a double down",
         rules::stepDown,
         s,
         {3, 3},
         {6, 3},
         Refusal::None,
         {{100, {3, 0}, {3, 3}}, {100, {3, 3}, {6, 3}}}},
        {"step a single away",
         rules::stepDown,
         s,
         {3, 0},
         {3, 3},
         Refusal::None,
         {{102, {3, 3}, {6, 3}}}},
        {"step nothing down", rules::stepDown, s, {0, 3}, {3, 3}, Refusal::NoWire, {}},
    };
    for (const Case& c : cases) {
        const rules::Move m = c.move(c.from, c.a, c.b);
        EXPECT_EQ(m.refusal, c.refusal) << c.what;
        // Refusals other than a crossing, and moves that succeed, must leave this at -1.
        EXPECT_EQ(m.blocking, c.blocking) << c.what;
        // Has to be an ASSERT: a move that converts to true has its state dereferenced below.
        ASSERT_EQ(static_cast<bool>(m), c.refusal == Refusal::None) << c.what;
        if (!m) continue;
        EXPECT_EQ(m.state->wires, c.after) << c.what;
        // A move may change the wires and nothing else; the grid and the revealed flags must come
        // through equal.
        EXPECT_EQ(m.state->grid, c.from.grid) << c.what;
        EXPECT_EQ(m.state->revealed, c.from.revealed) << c.what;
    }
}

TEST(BoardState, EvaluationGivesNumbersLightAndOverfull) {
    BoardState s = crossBoard();
    // Joins the power source to the middle bulb, which already holds three wire ends.
    s.wires.push_back({100, {0, 3}, {3, 3}});
    const rules::Evaluation e = rules::evaluate(s);
    // (3, 3): ends 1 + 2 + 1 = 4 of 2; (3, 0) and (6, 3) hang on an over-full bulb.
    EXPECT_EQ(e.at({3, 3}).ends, 4);
    // Remaining is the number less the ends, 2 - 4 = -2, and goes negative instead of stopping at
    // 0.
    EXPECT_EQ(e.at({3, 3}).remaining, -2);
    EXPECT_TRUE(e.at({3, 3}).overfull);
    EXPECT_FALSE(e.at({3, 3}).lit);
    // Reached asks just for a path of wires to a power source, so an over-full bulb can be reached
    // and still be unlit.
    EXPECT_TRUE(e.at({3, 3}).reached);
    // Its own number is met, 1 - 1 = 0, but its only wire leads to the over-full bulb.
    EXPECT_FALSE(e.at({3, 0}).lit);
    // A double wire counts as two ends: 1 - 2 = -1.
    EXPECT_EQ(e.at({6, 3}).remaining, -1);
    EXPECT_FALSE(e.at({1, 5}).reached);  // not wired at all
    EXPECT_EQ(e.at({1, 5}).remaining, 1);
    EXPECT_FALSE(e.solved);
    EXPECT_FALSE(rules::isSolved(s));
}

// Power - A (2) - B (hidden number 1), the wire to B laid first: the walk out of the power source
// lights both; a hidden-number bulb counts like any bulb.
TEST(BoardState, ChainLightsAndSolves) {
    rules::Grid grid;
    grid.kind[0][0] = P, grid.number[0][0] = 1;
    grid.kind[2][0] = B, grid.number[2][0] = 2;
    grid.kind[4][0] = Q, grid.number[4][0] = 1;
    BoardState s = rules::freshBoard(grid, {});
    // The ends are A 1 + 1 = 2, B 1 and the power source 1, so each number is met exactly.
    s.wires = {{100, {2, 0}, {4, 0}}, {100, {0, 0}, {2, 0}}};
    const rules::Evaluation e = rules::evaluate(s);
    EXPECT_TRUE(e.at({2, 0}).lit);
    EXPECT_TRUE(e.at({4, 0}).lit);
    EXPECT_TRUE(e.at({0, 0}).lit);  // the power source's number is met beside a lit bulb
    EXPECT_TRUE(e.solved);
    // A not satisfied: B is not lit although its own number is met.
    s.wires.pop_back();
    // The double wire gives A 1 + 2 = 3 ends of 2 and the power source 2 of 1, while B keeps its 1
    // of 1.
    s.wires.push_back({102, {0, 0}, {2, 0}});
    const rules::Evaluation over = rules::evaluate(s);
    EXPECT_FALSE(over.at({2, 0}).lit);
    EXPECT_FALSE(over.at({4, 0}).lit);
    EXPECT_FALSE(over.solved);
}

}  // namespace
