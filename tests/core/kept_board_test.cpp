// The kept board's text and its laying again on the stage's board.
#include <gtest/gtest.h>

#include "core/KeptBoard.h"

namespace {

using rules::Wire;

// Power (0, 0); bulbs (2, 0), (4, 0), (2, 2), (0, 2), (4, 2), (3, 1), (3, 3); the solution's
// first wire is (0, 0)-(2, 0).
rules::BoardState stageBoard() {
    rules::Grid grid;
    grid.kind[0][0] = rules::CELL_POWER;
    for (auto [x, y] : {std::pair{2, 0}, {4, 0}, {2, 2}, {0, 2}, {4, 2}, {3, 1}, {3, 3}})
        grid.kind[x][y] = rules::CELL_BULB;
    // Two solution wires, so 0 and 1 are the only valid numbers in a kept board's revealed list.
    return rules::freshBoard(grid, {Wire{100, {0, 0}, {2, 0}}, Wire{102, {2, 0}, {4, 0}}});
}

TEST(KeptBoardText, RoundTripAndLaidAgain) {
    // The second wire is not in the solution, yet it must be laid again: a kept board holds what
    // was played, right or wrong. The closing {0} marks solution wire 0 as revealed, which comes
    // back as true, false.
    const KeptBoard kept{7, 12, {{100, {0, 0}, {2, 0}}, {102, {2, 0}, {2, 2}}}, {0}};
    const auto read = readKeptBoard(writeKeptBoard(kept));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, kept);
    const auto state = restoreOn(stageBoard(), kept);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->wires, kept.wires);
    EXPECT_EQ(state->revealed, (std::vector<bool>{true, false}));
    EXPECT_EQ(keptOf(7, 12, *state), kept);
    const KeptBoard empty{3, 0, {}, {}};
    EXPECT_EQ(readKeptBoard(writeKeptBoard(empty)), empty);
}

// A wire takes five numbers, a type and two cells, so four or six are refused, as are a comma with
// nothing after it, a bar too many and a number too large for an int.
TEST(KeptBoardText, WhatIsNotAKeptBoardIsRefused) {
    for (const char* text :
         {"", "7", "7 1", "7 1|", "x 1||", "7 -1||", "7 1|100 0 0 2||", "7 1|100 0 0 2 0 5||",
          "7 1|100 0 0 2 0,||", "7 1||a", "7 1||0,", "7 1|||", "7 99999999999||"})
        EXPECT_FALSE(readKeptBoard(text)) << text;
}

TEST(KeptBoardText, WiresPlayCouldNotMakeAreRefused) {
    // These are well formed and fail only against the stage. (0, 0)-(4, 0) runs over the bulb at
    // (2, 0), and the crossing wires meet at (3, 2). Swapped ends still make the same wire.
    // Revealed wire 1 is of type 102 in the solution, so laying it as 100 does not count.
    const struct {
        const char* what;
        KeptBoard kept;
    } cases[] = {
        {"an empty end", {1, 0, {{100, {0, 0}, {1, 0}}}, {}}},
        {"past the nearest cell", {1, 0, {{100, {0, 0}, {4, 0}}}, {}}},
        {"a crossing", {1, 0, {{100, {2, 2}, {4, 2}}, {100, {3, 1}, {3, 3}}}, {}}},
        {"a wire twice", {1, 0, {{100, {0, 0}, {2, 0}}, {100, {2, 0}, {0, 0}}}, {}}},
        {"an unknown type", {1, 0, {{101, {0, 0}, {2, 0}}}, {}}},
        {"off the grid", {1, 0, {{100, {0, 0}, {-2, 0}}}, {}}},
        {"a revealed wire not laid", {1, 0, {}, {0}}},
        {"a revealed wire laid otherwise", {1, 0, {{100, {2, 0}, {4, 0}}}, {1}}},
        {"no such solution wire", {1, 0, {}, {2}}},
    };
    for (const auto& c : cases) EXPECT_FALSE(restoreOn(stageBoard(), c.kept)) << c.what;
}

}  // namespace
