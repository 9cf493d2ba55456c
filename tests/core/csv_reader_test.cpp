// The language table reader, with the quirks the shipped tables rely on.
#include <gtest/gtest.h>

#include "core/CCSVReader.h"
#include "core/GameManager.h"
#include "tests/support/FixtureAssets.h"
#include "tests/support/GameHarness.h"

namespace {

// Feeds short tables as text to CCSVReader and compares what comes out. The helper below parses
// one table, passes over row 0 as the header and collects the Text column, leaving out rows whose
// lookup gives null. The parameterised cases see only that list, so a row that was never made and
// a row without text look alike there; the plain reader tests check rows, counts and return values
// directly. The last two tests start a whole game on a fixture assets folder and check the text
// numbers GameManager gives out.
std::vector<std::string> texts(const std::string& file) {
    CCSVReader r(",");
    r.CSVRead(file.c_str());
    std::vector<std::string> out;
    for (int row = 1; row < r.rowCount(); ++row)
        if (const char* t = r.getDataChar(row, "Text")) out.emplace_back(t);
    return out;
}

using Texts = std::vector<std::string>;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct CsvCase {
    const char* name;
    std::string file;
    Texts expected;
};

class CsvTable : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTable, ReadsTheTexts) {
    EXPECT_EQ(texts(GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTable,
    ::testing::Values(
        CsvCase{"CrLf", "Index,Text\r\n1,Play\r\n2,Stop\r\n", {"Play", "Stop"}},
        CsvCase{"ByteOrderMark", "\xEF\xBB\xBFIndex,Text\r\n1,Play\r\n", {"Play"}},
        CsvCase{"MinusOneIsSkipped", "Index,Text\r\n1,A\r\n2,-1\r\n3,C\r\n", {"A", "C"}},
        CsvCase{"PercentNIsALineBreak", "Index,Text\r\n1,Play%nNow\r\n", {"Play\nNow"}},
        CsvCase{"DoubledQuote", "Index,Text\r\n1,\"a\"\"b\"\r\n", {"a\"b"}},
        CsvCase{"TextAfterTheClosingQuote", "Index,Text\r\n1,\"ab\"cd\r\n", {"abcd"}},
        CsvCase{"QuotedSeparator", "Index,Text\r\n1,\"Yes, please\",x\r\n", {"Yes, please"}},
        CsvCase{"UnclosedQuoteRunsToTheEnd", "Index,Text\r\n1,\"open, still\r\n", {"open, still"}},
        CsvCase{"BlankLinesMakeNoRows", "Index,Text\r\n\r\n1,A\r\n\r\n\r\n2,B\r\n", {"A", "B"}},
        CsvCase{"LastLineWithoutLineEndKeepsItsCr", "Index,Text\r\n1,A\r\n2,B\r", {"A", "B\r"}},
        CsvCase{"MissingTextField", "Index,Text\r\n1\r\n2,B\r\n", {"B"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader drops the character before a line feed, where a CR would stand: "1,Play" becomes
// "Pla", while "Stop" has no line feed after it and stays whole.
TEST(CsvReader, BareLineFeedsLoseTheLastCharacterOfEveryLineButTheLast) {
    CCSVReader r(",");
    ASSERT_EQ(r.CSVRead("Index,Text\n1,Play\n2,Stop"), 1);
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.rows()[0], (Texts{"Index", "Tex"}));
    EXPECT_EQ(r.rows()[1], (Texts{"1", "Pla"}));
    EXPECT_EQ(r.rows()[2], (Texts{"2", "Stop"}));
    // So the header no longer names a "Text" column.
    EXPECT_EQ(r.getDataChar(2, "Text"), nullptr);
}

TEST(CsvReader, EmptyFileReadsAsNothing) {
    CCSVReader r(",");
    EXPECT_EQ(r.CSVRead(""), 0);
    EXPECT_EQ(r.CSVRead("\xEF\xBB\xBF"), 0);
    EXPECT_EQ(r.rowCount(), 0);
}

TEST(CsvReader, TrailingSeparatorEndsWithAnEmptyFieldAndCountsColumns) {
    CCSVReader r(",");
    r.CSVRead("Index,Text,\r\n1,A,\r\n");
    EXPECT_EQ(r.columnCount(), 3);
    EXPECT_EQ(r.rows()[1], (Texts{"1", "A", ""}));
    EXPECT_EQ(r.getDataVal(1, "Index"), 1.0);
    // An unknown column reads as 0.0, just like a stored zero.
    EXPECT_EQ(r.getDataVal(1, "Nothing"), 0.0);
}

// The row with -1 takes no number, so the row indexed 9 is text 2. Numbers outside the table give
// an empty string, not null.
TEST(LanguageTable, TextNumbersArePlacesInTheFileNotItsIndexColumn) {
    FixtureAssets assets;
    assets.write("Language_en.csv", "Index,Text\r\n7,First\r\n8,-1\r\n9,Third\r\n");
    GameOptions o;
    o.assetsDir = assets.path();
    GameHarness game(o);
    EXPECT_STREQ(game.gm()->getText_at_Index(1), "First");
    EXPECT_STREQ(game.gm()->getText_at_Index(2), "Third");
    EXPECT_STREQ(game.gm()->getText_at_Index(3), "");
    EXPECT_STREQ(game.gm()->getText_at_Index(0), "");
}

TEST(LanguageTable, MissingFileLeavesTheTableEmptyAndTheGameRuns) {
    FixtureAssets assets({"Language_en.csv"});
    GameOptions o;
    o.assetsDir = assets.path();
    GameHarness game(o);
    EXPECT_EQ(game.gm()->CSV_ReadScriptInfo("Language_en.csv"), 0);
    EXPECT_STREQ(game.gm()->getText_at_Index(1), "");
    game.wait(3);
    EXPECT_TRUE(game.isVisible("UIMainHud"));
}

}  // namespace
