#pragma once
// The text form of the stage progress, as kept in the stored settings ("UserMapData") and in the
// cloud saved game: "1," then the coins and ",", then one entry "package#stage#score#stars#,"
// per stage, packages 0-based, 420 entries.
#include <optional>
#include <string>
#include <string_view>

#include "core/StageRecords.h"

namespace progress {

// The record of these stage lists and coins; every score is written as 0.
std::string writeRecord(const StageRecords& records, int coins);

struct ReadResult {
    std::optional<int> coins;  // the second field, when the record has one
    int entriesRead = 0;       // stage entries taken into the lists
    int entriesSkipped = 0;    // entries naming no stage, or with more than five numbers
};

// Reads a record into the lists, which are not cleared first: each entry sets StageNo and
// BestScore of the stage it names, and its stars when they are above 0. Fields end with a comma;
// text after the last comma is ignored. Lists that are not 60 long are left alone.
ReadResult readRecord(std::string_view record, StageRecords& records);

// Merges a record from another copy of the progress (the cloud saved game) into the lists:
// every stage keeps the better of its own and the record's stars, and of the best scores, so an
// older copy never takes away what was earned here. Coins are left to the caller.
ReadResult mergeRecord(std::string_view record, StageRecords& records);

// A decimal integer as the record reader sees it: leading blanks, a sign, then digits up to the
// first other character; no digits gives 0, numbers beyond int saturate.
int toInt(std::string_view text);

// Fresh lists: 60 records per package, numbered 1..60, no stars, best score 0.
void resetRecords(StageRecords& records);

}  // namespace progress
