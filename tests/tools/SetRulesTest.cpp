// The promises of the stage set as a whole: no repeated layouts, rules taught before they are
// asked, trials that grow by package, and captioned stages that leave the caption clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules/Tutorial.h"
#include "tools/stagegen/Layout.h"
#include "tools/stagegen/SetRules.h"

namespace {

using rules::CELL_BULB;
using rules::CELL_POWER;
using rules::CELL_QUESTION;
using stagegen::SetEntry;

struct Placed {
    int x, y, kind;
};

// Each listed cell gets the number 1, power sources included, so boards built here differ only in
// where their cells are and of what kind. A position listed twice keeps its last entry.
rules::Grid gridOf(const std::vector<Placed>& cells) {
    rules::Grid grid;
    for (const Placed& c : cells) grid.kind[c.x][c.y] = c.kind, grid.number[c.x][c.y] = 1;
    return grid;
}

// An L of three cells with the power source at the corner.
const std::vector<Placed> kCorner = {{0, 0, CELL_POWER}, {2, 0, CELL_BULB}, {0, 1, CELL_BULB}};

TEST(Layout, TurnedMirroredAndShiftedLayoutsShareTheirKey) {
    const std::string key = stagegen::layoutKey(gridOf(kCorner));
    const std::vector<std::vector<Placed>> same = {
        {{5, 3, CELL_POWER}, {7, 3, CELL_BULB}, {5, 4, CELL_BULB}},      // shifted
        {{2, 0, CELL_POWER}, {0, 0, CELL_BULB}, {2, 1, CELL_BULB}},      // mirrored
        {{1, 2, CELL_POWER}, {1, 0, CELL_BULB}, {0, 2, CELL_BULB}},      // turned a half
        {{0, 0, CELL_POWER}, {0, 2, CELL_BULB}, {1, 0, CELL_BULB}},      // mirrored on the diagonal
        {{0, 0, CELL_POWER}, {2, 0, CELL_QUESTION}, {0, 1, CELL_BULB}},  // a "?" is a bulb too
    };
    for (const auto& cells : same) EXPECT_EQ(stagegen::layoutKey(gridOf(cells)), key);
    // The key must not be too coarse either: moving the power source, stretching an arm or adding
    // a bulb each has to change it.
    const std::vector<std::vector<Placed>> other = {
        {{0, 0, CELL_BULB}, {2, 0, CELL_POWER}, {0, 1, CELL_BULB}},  // the power elsewhere
        {{0, 0, CELL_POWER}, {3, 0, CELL_BULB}, {0, 1, CELL_BULB}},  // a longer arm
        {{0, 0, CELL_POWER}, {2, 0, CELL_BULB}, {0, 1, CELL_BULB}, {2, 1, CELL_BULB}},
    };
    for (const auto& cells : other) EXPECT_NE(stagegen::layoutKey(gridOf(cells)), key);
}

TEST(Layout, CaptionClearNeedsFewRowsForTheBoardsWidth) {
    struct Case {
        int columns, rows;
        bool clear;
    };
    // The cases sit on both sides of the limit: three rows are refused at 5 columns and pass at 6,
    // four rows are refused at 7 and pass at 8, while two rows pass even at 3 columns.
    const Case cases[] = {
        {3, 1, true}, {3, 2, true},  {9, 2, true}, {3, 3, false}, {5, 3, false},
        {6, 3, true}, {7, 4, false}, {8, 4, true}, {9, 5, false},
    };
    // With a single row the third cell falls on (0, 0) and replaces the power source by a bulb;
    // the extent stays 3 by 1, which is what the case is about.
    for (const Case& c : cases) {
        // Cells at the corners of the extent are enough to span it.
        const rules::Grid grid =
            gridOf({{0, 0, CELL_POWER}, {c.columns - 1, 0, CELL_BULB}, {0, c.rows - 1, CELL_BULB}});
        EXPECT_EQ(stagegen::captionClear(grid), c.clear) << c.columns << " x " << c.rows;
    }
}

// A set of one stage per package entry; grades are set by hand.
SetEntry entry(int package, int stage, const std::vector<Placed>& cells) {
    SetEntry e;
    e.package = package, e.stage = stage;
    e.content.grid = gridOf(cells);
    // Nothing is graded from the cells: a test that needs a difficulty, a trial or search nodes
    // writes them into the entry itself.
    e.grade.solvable = true;
    return e;
}

// Puts place and cause into one string, such as "1/8 the same layout as stage 1/1", so that a test
// can match both at once.
std::vector<std::string> reasons(const std::vector<SetEntry>& set) {
    std::vector<std::string> out;
    for (const auto& f : stagegen::checkSet(set)) {
        out.push_back(std::to_string(f.package) + "/" + std::to_string(f.stage) + " " + f.reason);
    }
    return out;
}

// Looks for a part of a fault and passes over the others, as these tiny sets may break further
// rules that a test is not about. Keep the word after a stage number in the part: "2/1" alone
// would also match "2/11".
bool mentions(const std::vector<std::string>& faults, const std::string& part) {
    for (const auto& f : faults) {
        if (f.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(SetRules, RefusesARepeatedLayoutButKeepsTheTutorialPair) {
    const std::vector<Placed> pair = {{1, 2, CELL_POWER}, {3, 2, CELL_BULB}};
    const std::vector<Placed> mirrored = {{3, 2, CELL_POWER}, {1, 2, CELL_BULB}};
    auto faults = reasons({entry(1, 1, pair), entry(1, 2, pair)});
    EXPECT_FALSE(mentions(faults, "same layout")) << ::testing::PrintToString(faults);
    // The third stage is the pair mirrored, so it is caught by its layout key and not by equal
    // cells. The fault names 1/1, the first stage with that layout, and the pair's own exemption
    // does not extend to stage 8.
    faults = reasons({entry(1, 1, pair), entry(1, 2, pair), entry(1, 8, mirrored)});
    EXPECT_TRUE(mentions(faults, "1/8 the same layout as stage 1/1"))
        << ::testing::PrintToString(faults);
}

TEST(SetRules, TeachesQuestionBulbsAndSecondPowerSourcesBeforeAskingForThem) {
    const std::vector<Placed> question = {{0, 0, CELL_POWER}, {2, 0, CELL_QUESTION}};
    const std::vector<Placed> twoPowers = {
        {0, 0, CELL_POWER}, {2, 0, CELL_BULB}, {4, 0, CELL_POWER}};
    const std::vector<Placed> plain = {{0, 0, CELL_POWER}, {1, 0, CELL_BULB}};
    struct Case {
        std::vector<SetEntry> set;
        const char* fault;  // nullptr: none expected about teaching
    };
    // The cases are placed relative to the rules' own constants, so they move along when a
    // teaching stage moves: one stage earlier is refused, the stage itself is accepted.
    const int q = rules::kFirstQuestionStage, two = rules::kFirstTwoPowerStage;
    const Case cases[] = {
        {{entry(1, q - 1, question)}, "\"?\" bulb before"},
        {{entry(1, q, question), entry(2, 1, question)}, nullptr},
        {{entry(1, q, plain)}, "has no \"?\" bulb"},
        {{entry(1, two - 1, twoPowers)}, "two power sources before"},
        {{entry(1, two, twoPowers), entry(3, 5, twoPowers)}, nullptr},
    };
    for (const Case& c : cases) {
        const auto faults = reasons(c.set);
        // Where no fault is expected, either wording counts as a failure, so a new fault text
        // containing "before" or "has no" could trip these cases.
        const bool taughtFault = mentions(faults, "before") || mentions(faults, "has no");
        if (c.fault)
            EXPECT_TRUE(mentions(faults, c.fault)) << ::testing::PrintToString(faults);
        else
            EXPECT_FALSE(taughtFault) << ::testing::PrintToString(faults);
    }
}

TEST(SetRules, KeepsConnectionTrialsForTheLastPackagesAndRefusesGuessing) {
    std::vector<SetEntry> set = {entry(5, 30, kCorner), entry(6, 30, kCorner)};
    // Package 5 is too early for a trial that needs the connection rules. Package 6 gets none,
    // which is a fault of the package as a whole, and its search nodes above zero mark a stage
    // that deductions and trials left open.
    set[0].grade.connectTrial = true;
    set[1].grade.searchNodes = 3;
    const auto faults = reasons(set);
    EXPECT_TRUE(mentions(faults, "5/30 a trial needs the connection rules"));
    EXPECT_TRUE(mentions(faults, "6/30 deductions and trials do not settle it"));
    EXPECT_TRUE(mentions(faults, "package 6 has no trial that needs the connection rules"));
}

TEST(SetRules, LaterStagesMustBeatThePreviousPackagesMedian) {
    std::vector<SetEntry> set;
    for (int s = 1; s <= 3; ++s) {
        set.push_back(entry(1, s, kCorner));
        set.back().grade.difficulty = 10 * s;  // median 20
    }
    for (int s : {5, 11, 12}) {
        set.push_back(entry(2, s, kCorner));
        // Stages 5 and 11 both get exactly the median, 20, so only their place in the package can
        // tell them apart. Stage 12, at 21, shows that one point above is enough.
        set.back().grade.difficulty = s == 12 ? 21 : 20;
    }
    const auto faults = reasons(set);
    EXPECT_FALSE(mentions(faults, "2/5 difficulty"));  // the gentle opening
    EXPECT_TRUE(mentions(faults, "2/11 difficulty 20 is not above package 1's median 20"));
    EXPECT_FALSE(mentions(faults, "2/12 difficulty"));
}

TEST(SetRules, TheLastPackageTrialsRunDeeperThanPackageThrees) {
    std::vector<SetEntry> set;
    for (int s = 1; s <= 3; ++s) {
        set.push_back(entry(3, s, kCorner));
        // Three equal values make each median plain: 3 for package 3 and 5 for package 7, one
        // short of the 6 that the fault asks for.
        set.back().grade.longestTrial = 3;
        set.push_back(entry(7, s, kCorner));
        set.back().grade.longestTrial = 5;
    }
    EXPECT_TRUE(mentions(reasons(set), "package 7's median longest trial 5 is below 6"));
    // Only package 7 is raised, to exactly 6, which shows that the bound itself is accepted.
    for (SetEntry& e : set) {
        if (e.package == 7) e.grade.longestTrial = 6;
    }
    EXPECT_FALSE(mentions(reasons(set), "median longest trial"));
}

}  // namespace
