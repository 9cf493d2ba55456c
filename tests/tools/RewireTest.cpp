// Making a solution unique by changing one of its wires where another solution differs: the
// stored solution must still solve the stage, the numbers follow, and no cell is cut off.
#include <gtest/gtest.h>

#include <vector>

#include "board/rules/MapFile.h"
#include "board/rules/Rules.h"
#include "tools/stagegen/Rewire.h"

namespace {

using rules::Cell;
using rules::LINE_DOUBLE;
using rules::LINE_SINGLE;
using rules::Wire;

// Power (0, 0) and a bulb on every other end of the wires, numbered by its wire ends.
rules::Stage stageOf(const std::vector<Wire>& wires) {
    rules::Stage stage;
    stage.grid.kind[0][0] = rules::CELL_POWER;
    for (const Wire& w : wires) {
        for (Cell c : {w.a, w.b}) {
            if (c == Cell{0, 0}) continue;
            stage.grid.kind[c.x][c.y] = rules::CELL_BULB;
            stage.grid.number[c.x][c.y] = rules::wireEndsAt(wires, c);
        }
    }
    stage.solution = wires;
    return stage;
}

// The type of the wire between two cells, 0 for none.
int typeBetween(const std::vector<Wire>& wires, Cell a, Cell b) {
    for (const Wire& w : wires) {
        if ((w.a == a && w.b == b) || (w.a == b && w.b == a)) return w.type;
    }
    return 0;
}

// Bulbs A (1, 0) and B (2, 0) in the power's row, C (1, 1) above A.
const Wire kPowerA{LINE_SINGLE, {0, 0}, {1, 0}};
const Wire kPowerADouble{LINE_DOUBLE, {0, 0}, {1, 0}};
const Wire kAB{LINE_SINGLE, {1, 0}, {2, 0}};
const Wire kAC{LINE_SINGLE, {1, 0}, {1, 1}};

TEST(Rewire, ChangesOneDifferingWireAndKeepsASolution) {
    struct Case {
        const char* what;
        std::vector<Wire> ours, theirs;
        std::vector<Wire> expected;  // the changed wires as they end (type 0: taken away)
        stagegen::RewireOrder order = stagegen::RewireOrder::LowerFirst;
    };
    const Case cases[] = {
        // A double wire where the other solution differs is stepped down first.
        {"steps a double down",
         {kPowerADouble, kAB, kAC},
         {kPowerA, {LINE_DOUBLE, {1, 0}, {2, 0}}, kAC},
         {kPowerA, kAB}},
        // Taking a single wire away would cut bulbs off from the power, so the differing wire
        // to the power is doubled instead.
        {"never cuts a bulb off", {kPowerA, kAB, kAC}, {kPowerADouble, kAC}, {kPowerADouble, kAB}},
        // A wire of a loop is taken away when nothing is cut off: C stays wired through A.
        {"takes a loop's wire away",
         {kPowerA, kAB, kAC, {LINE_SINGLE, {2, 0}, {2, 1}}, {LINE_SINGLE, {1, 1}, {2, 1}}},
         {kPowerA, kAB, {LINE_SINGLE, {2, 0}, {2, 1}}, {LINE_DOUBLE, {1, 1}, {2, 1}}},
         {{0, {1, 1}, {2, 1}}, kAC}},
        // Every differing double is stepped down and every differing single that can go is
        // taken away in one go.
        {"changes all it can at once",
         {kPowerADouble, kAB, kAC, {LINE_SINGLE, {2, 0}, {2, 1}}, {LINE_SINGLE, {1, 1}, {2, 1}}},
         {kPowerA, kAB, {LINE_SINGLE, {2, 0}, {2, 1}}, {LINE_DOUBLE, {1, 1}, {2, 1}}},
         {kPowerA, {0, {1, 1}, {2, 1}}, kAC}},
        // Raising first, the loop's wire that the other solution doubles is doubled instead.
        {"raises first when asked",
         {kPowerA, kAB, kAC, {LINE_SINGLE, {2, 0}, {2, 1}}, {LINE_SINGLE, {1, 1}, {2, 1}}},
         {kPowerA, kAB, {LINE_SINGLE, {2, 0}, {2, 1}}, {LINE_DOUBLE, {1, 1}, {2, 1}}},
         {{LINE_DOUBLE, {1, 1}, {2, 1}}, kAC},
         stagegen::RewireOrder::RaiseFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules::Stage stage = stageOf(c.ours);
        ASSERT_TRUE(stagegen::rewireAgainst(stage, c.theirs, 4, c.order));
        EXPECT_TRUE(rules::isSolved(stage.grid, stage.solution));
        for (const Wire& w : c.expected) EXPECT_EQ(typeBetween(stage.solution, w.a, w.b), w.type);
        for (const Wire& w : c.ours) {
            for (Cell cell : {w.a, w.b}) {
                if (!(cell == Cell{0, 0})) {
                    EXPECT_LE(stage.grid.numberAt(cell), 4);
                }
            }
        }
    }
}

TEST(Rewire, RefusesWhenNoChangeKeepsASolutionWithinTheLimit) {
    struct Case {
        const char* what;
        std::vector<Wire> ours, theirs;
        int maxNumber;
    };
    const Case cases[] = {
        // Stepping down cuts the "1" off; doubling breaks the limit.
        {"a lone bulb", {kPowerA}, {kPowerADouble}, 1},
        // Every change that keeps A wired gives it 4 ends.
        {"the limit at the crossing bulb", {kPowerA, kAB, kAC}, {kPowerADouble, kAC}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules::Stage stage = stageOf(c.ours);
        const rules::Stage before = stage;
        EXPECT_FALSE(stagegen::rewireAgainst(stage, c.theirs, c.maxNumber));
        EXPECT_EQ(rules::writeMap(rules::mapOf(stage)), rules::writeMap(rules::mapOf(before)));
    }
}

// A "?" bulb hides its number but the player's answer must still meet it, so it follows the
// wires and keeps within the limit like a shown one. Bulb A is hidden here.
TEST(Rewire, AHiddenNumberFollowsItsWiresToo) {
    struct Case {
        const char* what;
        std::vector<Wire> ours, theirs;
        stagegen::RewireOrder order;
        int maxNumber;
        bool changes;
    };
    const Case cases[] = {
        {"stepped down",
         {kPowerADouble, kAB, kAC},
         {kPowerA, {LINE_DOUBLE, {1, 0}, {2, 0}}, kAC},
         stagegen::RewireOrder::LowerFirst,
         4,
         true},
        {"raised",
         {kPowerA, kAB, kAC},
         {kPowerADouble, kAB, kAC},
         stagegen::RewireOrder::RaiseFirst,
         4,
         true},
        {"never past the limit",
         {kPowerA, kAB, kAC},
         {kPowerADouble, kAB, kAC},
         stagegen::RewireOrder::RaiseFirst,
         3,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules::Stage stage = stageOf(c.ours);
        stage.grid.kind[1][0] = rules::CELL_QUESTION;
        EXPECT_EQ(stagegen::rewireAgainst(stage, c.theirs, c.maxNumber, c.order), c.changes);
        EXPECT_TRUE(rules::isSolved(stage.grid, stage.solution));
        EXPECT_LE(stage.grid.numberAt({1, 0}), c.maxNumber);
    }
}

}  // namespace
