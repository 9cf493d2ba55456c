/*
 * Tests the stage checker on stage texts held in memory and on folders of map files. The text
 * tests pass a stage to checkStage and look at the first fault it returns, where an empty list
 * means a good stage. The folder tests write files into a temporary folder of their own, run
 * checkFolder on it and read the stage count and the faults from its report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/stagegen/Checker.h"

namespace {

using stagegen::checkStage;

// power (1,2) - bulb "2" (3,2) - bulb "1" (3,4): one single wire each.
const char* const kGood = "1#2#1#0#,3#2#2#2#,3#4#2#1#,100#96#192#288#192#,100#288#192#288#384#,";

TEST(Checker, PassesAGoodStage) {
    EXPECT_TRUE(checkStage("good.map", kGood).empty());
}

// Only the first fault is compared, so a text with several faults also fixes which one is reported
// first.
TEST(Checker, ReportsEachKindOfFault) {
    struct Case {
        const char* text;
        const char* reason;  // part of the first fault's reason
    };
    // Records of four numbers are cells: x, y, kind, number. Records of five are solution wires:
    // type and two ends, in units of 96 a cell, so 288#192 is cell (3, 2). In the empty-cell case
    // the wire ends at 384#192, cell (4, 2), which has no record.
    const Case cases[] = {
        {"1#2#1#0#,3#2#2#1#,100#96#192#288#192#,9#9#2#1#,", "outside the 9 x 9 grid"},
        {"1#2#1#0#,3#2#2#0#,100#96#192#288#192#,", "bulb number must be 1..8"},
        {"3#2#2#1#,5#2#2#1#,100#288#192#480#192#,", "no power source"},
        {"1#2#1#0#,3#2#2#1#,101#96#192#288#192#,", "type must be 100 or 102"},
        {"1#2#1#0#,3#4#2#1#,100#96#192#288#384#,", "neither a row nor a column"},
        {"1#2#1#0#,3#2#2#1#,100#96#192#384#192#,", "is an empty cell"},
        {"1#2#1#0#,2#2#2#2#,3#2#2#1#,100#96#192#288#192#,", "passes over the occupied cell"},
        {"1#2#1#0#,3#2#2#1#,100#96#192#288#192#,100#288#192#96#192#,", "joins the same two cells"},
        {"1#2#1#0#,3#2#2#2#,100#96#192#288#192#,", "needs 2 wire ends, the solution gives 1"},
        {"1#2#1#0#,3#2#4#2#,100#96#192#288#192#,", "needs 2 wire ends, the solution gives 1"},
        // Both pairs wired, but the pair of "1"s on the right reaches no power source.
        {"0#0#1#0#,2#0#2#1#,0#4#2#1#,2#4#2#1#,5#0#2#1#,5#4#2#1#,"
         "100#0#0#192#0#,100#0#0#0#384#,100#0#384#192#384#,100#480#0#480#384#,",
         "the solution gives 2"},
        {"1#0#1#0#,1#4#2#1#,0#2#2#1#,4#2#2#1#,100#96#0#96#384#,100#0#192#384#192#,", "crosses"},
        // Power source with a hidden-number bulb: single and double both clear it.
        {"1#2#1#0#,3#2#4#1#,100#96#192#288#192#,", "another solution"},
        // A "2" between two power sources: only the clear test's wire at every power source
        // rules out the double wire to one of them.
        {"0#0#1#0#,2#0#2#2#,4#0#1#0#,100#0#0#192#0#,100#192#0#384#0#,",
         "another solution when a power source may stay unwired"},
    };
    for (const Case& c : cases) {
        const auto faults = checkStage("s.map", c.text);
        // Stops here when there is no fault, since faults[0] is read next.
        ASSERT_FALSE(faults.empty()) << c.text;
        EXPECT_NE(faults[0].reason.find(c.reason), std::string::npos)
            << c.text << " gave: " << stagegen::describe(faults[0]);
    }
}

TEST(Checker, DescribesFileRecordAndReason) {
    const auto faults = checkStage("1/2.map", "1#2#1#0#,3#2#2#1#,101#96#192#288#192#,");
    ASSERT_FALSE(faults.empty());
    // The record is quoted as it stands in the text, without its closing comma.
    EXPECT_EQ(stagegen::describe(faults[0]),
              "1/2.map: record 101#96#192#288#192#: solution type must be 100 or 102");
}

// Gives each test a folder named after the test, so the tests of this fixture do not meet each
// other's files.
class CheckerFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("stagegen_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run may have left under the same name.
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the checker reads it.
        std::ofstream(dir_ / name) << text;
    }
    std::filesystem::path dir_;
};

TEST_F(CheckerFolder, ChecksLooseFilesRecursively) {
    write("a/good.map", kGood);
    write("b/c/bad.map", "1#2#1#0#,");
    const auto report = stagegen::checkFolder(dir_);
    // The faulty file counts as a stage too.
    EXPECT_EQ(report.stages, 2);
    ASSERT_FALSE(report.faults.empty());
    EXPECT_NE(report.faults[0].file.find("bad.map"), std::string::npos);
}

TEST_F(CheckerFolder, ASetNeedsEveryStage) {
    // Its wire runs along row 0 from (1, 0) to (3, 0), which earns the one "guide" fault counted
    // below.
    write("1/1.map", "1#0#1#0#,3#0#2#1#,100#96#0#288#0#,");  // a good stage, but not across (2, 2)
    write("1/61.map", kGood);
    const auto report = stagegen::checkFolder(dir_);
    int missing = 0, stray = 0, tutorial = 0;
    for (const auto& f : report.faults) {
        missing += f.reason == "missing";
        stray += f.reason == "not one of the 7 x 60 stages";
        tutorial += f.reason.find("guide") != std::string::npos;
    }
    // A set has 7 x 60 = 420 stages and just 1/1 is there, which leaves 419. Stage 61 is past the
    // 60 of a folder, so it is stray and fills no gap.
    EXPECT_EQ(missing, 419);
    EXPECT_EQ(stray, 1);
    EXPECT_EQ(tutorial, 1);
}

}  // namespace
