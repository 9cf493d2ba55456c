/*
 * Feeds short map texts to the parser and checks what comes out: cells, wires, and the records set
 * aside with their index, text and reason. A record is a run of fields each closed by a hash, and
 * a comma ends it; the first field decides whether it is read as a cell or as a wire. Some records
 * vanish without a trace while others must be reported as skipped, so the tests check both the
 * kept lists and the skipped one. The last test goes the other way and writes a parsed map back to
 * text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "board/rules/MapFile.h"

namespace {

using rules::parseMap;

TEST(MapFile, ReadsPowerBulbAndSolutionWire) {
    const rules::MapFile map = parseMap("1#0#1#0#,1#8#2#1#,100#96#0#96#768#,");
    ASSERT_EQ(map.cells.size(), 2u);
    EXPECT_EQ(map.cells[0].x, 1);
    EXPECT_EQ(map.cells[0].y, 0);
    EXPECT_EQ(map.cells[0].kind, 1);
    EXPECT_EQ(map.cells[1].y, 8);
    EXPECT_EQ(map.cells[1].kind, 2);
    EXPECT_EQ(map.cells[1].number, 1);
    // Wire ends are stored as positions 96 apart and come out as cell coordinates: 96 / 96 = 1 and
    // 768 / 96 = 8, so this wire joins the two cells above.
    ASSERT_EQ(map.wires.size(), 1u);
    EXPECT_EQ(map.wires[0].type, 100);
    EXPECT_EQ(map.wires[0].x1, 1);
    EXPECT_EQ(map.wires[0].y1, 0);
    EXPECT_EQ(map.wires[0].x2, 1);
    EXPECT_EQ(map.wires[0].y2, 8);
    EXPECT_TRUE(map.skipped.empty());
}

TEST(MapFile, IgnoresARecordWithoutItsComma) {
    const rules::MapFile map = parseMap("1#0#1#0#,4#4#2#3#");
    EXPECT_EQ(map.cells.size(), 1u);
    EXPECT_TRUE(map.skipped.empty());
}

// The line break after a comma belongs to the next record, whose first field is then "\n5"; it
// still reads as 5 because leading white space is passed over.
TEST(MapFile, ReadsKindThreeAsABulbAndIgnoresKindZero) {
    const rules::MapFile map = parseMap("2#4#3#3#,\n5#5#0#1#,\n6#6#-2#1#,");
    ASSERT_EQ(map.cells.size(), 1u);
    EXPECT_EQ(map.cells[0].kind, 2);
    EXPECT_EQ(map.cells[0].number, 3);
    EXPECT_TRUE(map.skipped.empty());
}

TEST(MapFile, CarriesTextAfterTheLastHashIntoTheNextRecord) {
    // "7" after the last hash joins the next first field: "71" is a cell outside the grid.
    const rules::MapFile map = parseMap("1#0#1#0#7,1#8#2#1#,2#2#2#1#x,3#3#2#2#,");
    ASSERT_EQ(map.cells.size(), 3u);
    EXPECT_EQ(map.cells[1].x, 2);
    EXPECT_EQ(map.cells[2].x, 0);  // "x3" has no digits: 0
    ASSERT_EQ(map.skipped.size(), 1u);
    // The index counts records from 1, including those that give no cell, so the second record is
    // 2 here.
    EXPECT_EQ(map.skipped[0].index, 2);
}

TEST(MapFile, MissingFieldsAreZero) {
    // The wire lacks its last field, so its second end is (96, 0), which is cell (1, 0).
    const rules::MapFile map = parseMap("3#4#2#,100#0#0#96#,");
    ASSERT_EQ(map.cells.size(), 1u);
    EXPECT_EQ(map.cells[0].number, 0);
    ASSERT_EQ(map.wires.size(), 1u);
    EXPECT_EQ(map.wires[0].x2, 1);
    EXPECT_EQ(map.wires[0].y2, 0);
}

TEST(MapFile, SetsAsideRecordsTheGameWouldMisread) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text holds a single record with one thing wrong. For the wire ends, 100 is no multiple
    // of 96, and 864 is one but gives 864 / 96 = 9, past the last column, 8.
    const Case cases[] = {
        {"1#1#2#1#0#0#,", "more than five fields"},
        {"9#1#2#1#,", "cell outside the 9 x 9 grid"},
        {"1#-1#2#1#,", "cell outside the 9 x 9 grid"},
        {"1#1#5#1#,", "cell kind above 4"},
        {"100#96#0#100#0#,", "wire end is not the centre of a cell"},
        {"100#96#0#864#0#,", "wire end is not the centre of a cell"},
        {"100#96#96#96#96#,", "wire ends are the same cell"},
        {"102#0#0#0#0#,", "wire ends are the same cell"},
    };
    for (const Case& c : cases) {
        const rules::MapFile map = parseMap(c.text);
        ASSERT_EQ(map.skipped.size(), 1u) << c.text;
        EXPECT_EQ(map.skipped[0].reason, c.reason) << c.text;
        EXPECT_TRUE(map.cells.empty() && map.wires.empty()) << c.text;
    }
}

TEST(MapFile, KeepsTheFirstOfACellListedTwice) {
    const rules::MapFile map = parseMap("1#1#2#1#,\n1#1#2#3#,");
    ASSERT_EQ(map.cells.size(), 1u);
    EXPECT_EQ(map.cells[0].number, 1);
    ASSERT_EQ(map.skipped.size(), 1u);
    EXPECT_EQ(map.skipped[0].index, 2);
    // The text is kept without the line break before it and without its closing comma.
    EXPECT_EQ(map.skipped[0].text, "1#1#2#3#");
    EXPECT_EQ(map.skipped[0].reason, "cell listed twice");
}

TEST(MapFile, FieldsConvertLikeAtoiAndClamp) {
    struct Case {
        const char* text;
        int value;
    };
    // A sign counts only directly before a digit, so "- 5" gives 0, and reading stops at the first
    // character that is no digit.
    const Case cases[] = {{"  42", 42},
                          {"\n-7x", -7},
                          {"+3", 3},
                          {"abc", 0},
                          {"", 0},
                          {"- 5", 0},
                          {"12 34", 12},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(rules::parseField(c.text), c.value) << c.text;
}

TEST(MapFile, WritesWhatItReads) {
    // The text must already be in the written form, with a comma and a line break after every
    // record, or the comparison would fail.
    const char* text = "1#2#1#0#,\n3#2#2#1#,\n100#96#192#288#192#,\n";
    EXPECT_EQ(rules::writeMap(parseMap(text)), text);
}

}  // namespace
