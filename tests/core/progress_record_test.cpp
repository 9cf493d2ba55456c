// The stored progress record: its exact text, its round trip, the cloud merge and what a damaged
// record does (never more than the rules allow, never a crash).
#include <gtest/gtest.h>

#include "core/ProgressRecord.h"

namespace {

StageRecords fresh() {
    StageRecords r;
    progress::resetRecords(r);
    return r;
}

TEST(ProgressRecord, TextOfAFreshPlayerWithOneClear) {
    StageRecords r = fresh();
    r[0][0].Stars = 3;
    r[0][0].BestScore = 987;  // scores are never written
    std::string text = progress::writeRecord(r, 20);
    EXPECT_EQ(text.rfind("1,20,0#1#0#3#,0#2#0#0#", 0), 0u);
    const std::string end = "6#59#0#0#,6#60#0#0#,";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_EQ(text.find(' '), std::string::npos);
}

TEST(ProgressRecord, RoundTripKeepsEveryStageAndZeroesScores) {
    StageRecords written = fresh();
    for (int p = 0; p < kPackageCount; ++p)
        for (int s = 0; s < kStagesPerPackage; ++s) {
            written[p][s].Stars = (p * 7 + s) % 4;
            written[p][s].BestScore = 100 + s;
        }
    StageRecords read = fresh();
    progress::ReadResult result = progress::readRecord(progress::writeRecord(written, 77), read);
    EXPECT_EQ(result.coins, 77);
    EXPECT_EQ(result.entriesRead, 420);
    EXPECT_EQ(result.entriesSkipped, 0);
    for (int p = 0; p < kPackageCount; ++p)
        for (int s = 0; s < kStagesPerPackage; ++s) {
            EXPECT_EQ(read[p][s].StageNo, s + 1);
            EXPECT_EQ(read[p][s].Stars, written[p][s].Stars);
            EXPECT_EQ(read[p][s].BestScore, 0);
        }
}

TEST(ProgressRecord, MergeKeepsLocalStarsWhereTheRecordHasNone) {
    StageRecords local = fresh();
    local[0][4].Stars = 3;  // cloud says 0: kept
    local[0][5].Stars = 3;  // cloud says 2: replaced, even though it is lower
    local[0][5].BestScore = 50;
    progress::readRecord("1,999,0#5#0#0#,0#6#0#2#,", local);
    EXPECT_EQ(local[0][4].Stars, 3);
    EXPECT_EQ(local[0][5].Stars, 2);
    EXPECT_EQ(local[0][5].BestScore, 0);
}

// An older cloud copy must never take away stars earned here, nor a newer one be ignored.
TEST(ProgressRecord, MergeKeepsTheBetterStarsAndScoreOfEachStage) {
    struct Case {
        int local, cloud, merged;
    };
    const Case cases[] = {{3, 1, 3}, {3, 2, 3}, {1, 3, 3}, {0, 2, 2}, {2, 0, 2}, {0, 0, 0}};
    StageRecords local = fresh();
    std::string cloud = "1,999,";
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        local[2][i].Stars = cases[i].local;
        local[2][i].BestScore = 10 * cases[i].local;
        cloud += "2#" + std::to_string(i + 1) + "#" + std::to_string(10 * cases[i].cloud) + "#" +
                 std::to_string(cases[i].cloud) + "#,";
    }
    local[6][59].Stars = 3;  // a stage the record does not name
    progress::ReadResult result = progress::mergeRecord(cloud, local);
    EXPECT_EQ(result.entriesRead, static_cast<int>(std::size(cases)));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(local[2][i].Stars, cases[i].merged);
        EXPECT_EQ(local[2][i].BestScore, 10 * cases[i].merged);
        EXPECT_EQ(local[2][i].StageNo, i + 1);
    }
    EXPECT_EQ(local[6][59].Stars, 3);
    // A damaged record takes nothing away either.
    StageRecords before = local;
    progress::mergeRecord("1,5,9#9#9#9#,0#0#0#0#,\xff#,2#1#0#-3#,", local);
    for (int p = 0; p < kPackageCount; ++p)
        for (int st = 0; st < kStagesPerPackage; ++st)
            EXPECT_EQ(local[p][st].Stars, before[p][st].Stars);
}

struct DamagedCase {
    const char* name;
    std::string record;
    int package0, stage;  // the stage to look at
    int stars;            // its stars afterwards (it starts with 1)
    int skipped;
};

class DamagedRecord : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecord, ReadsByTheRules) {
    const DamagedCase& c = GetParam();
    StageRecords r = fresh();
    for (auto& list : r)
        for (auto& s : list) s.Stars = 1;
    progress::ReadResult result = progress::readRecord(c.record, r);
    EXPECT_EQ(r[c.package0][c.stage - 1].Stars, c.stars);
    EXPECT_EQ(result.entriesSkipped, c.skipped);
    // Nothing outside the 7 x 60 records was touched or added.
    for (const auto& list : r) {
        ASSERT_EQ(list.size(), 60u);
        for (size_t s = 0; s < list.size(); ++s) EXPECT_EQ(list[s].StageNo, int(s) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    ::testing::Values(
        DamagedCase{"Garbage", "\x01\xff garbage ### ,,, ##,", 0, 1, 1, 2},
        DamagedCase{"NoFinalCommaLosesTheLastEntry", "1,20,0#1#0#3#,0#2#0#3#", 0, 2, 1, 0},
        DamagedCase{"LastEntryWithItsComma", "1,20,0#1#0#3#,0#2#0#3#,", 0, 2, 3, 0},
        DamagedCase{"TruncatedEntryReadsMissingNumbersAsZero", "1,20,2#7#,", 2, 7, 1, 0},
        DamagedCase{"PackageOutOfRange", "1,20,7#1#0#3#,", 0, 1, 1, 1},
        DamagedCase{"NegativePackage", "1,20,-1#1#0#3#,", 0, 1, 1, 1},
        DamagedCase{"StageOutOfRange", "1,20,0#61#0#3#,0#0#0#3#,", 0, 1, 1, 2},
        DamagedCase{"HugeNumbersSaturate", "1,99999999999999999999,0#3#99999999999#2#,", 0, 3, 2,
                    0},
        DamagedCase{"HugeStageIsSkipped", "1,20,0#4294967297#0#3#,", 0, 1, 1, 1},
        DamagedCase{"StarsNeverAboveThree", "1,20,0#8#0#9#,", 0, 8, 3, 0},
        DamagedCase{"FiveNumbersAreRead", "1,20,0#9#0#2#5#,", 0, 9, 2, 0},
        DamagedCase{"SixNumbersAreSkipped", "1,20,0#9#0#2#5#6#,", 0, 9, 1, 1},
        // Text after an entry's last '#' runs into the next entry's first number: "1" + "0" is
        // package 10, which does not exist.
        DamagedCase{"TrailingTextCarriesIntoTheNextEntry", "1,20,0#5#0#2#1,0#6#0#3#,", 0, 6, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressRecord, RecordWithoutStageFields) {
    StageRecords r = fresh();
    EXPECT_FALSE(progress::readRecord("", r).coins.has_value());
    EXPECT_FALSE(progress::readRecord("1", r).coins.has_value());
    EXPECT_EQ(progress::readRecord("1,35,", r).coins, 35);
    EXPECT_EQ(progress::readRecord("1,abc,", r).coins, 0);
}

TEST(ProgressRecord, ToIntFollowsTheDecimalRule) {
    EXPECT_EQ(progress::toInt("  -12x"), -12);
    EXPECT_EQ(progress::toInt("+7"), 7);
    EXPECT_EQ(progress::toInt("x7"), 0);
    EXPECT_EQ(progress::toInt("-99999999999"), INT_MIN);
}

}  // namespace
