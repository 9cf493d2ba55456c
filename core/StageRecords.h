#pragma once
// In-memory stage progress: 7 packages of 60 records. A stage counts as cleared when its stars
// are above 0. Whether a stage or package is open is never stored: it always follows from stars.
#include <array>
#include <vector>

#include "board/rules/Progression.h"

constexpr int kPackageCount = rules::kPackages;
constexpr int kStagesPerPackage = rules::kStagesPerPackage;

struct StageRecord {
    int StageNo = 0;    // 1..60, its place in the list plus 1
    int Stars = 0;      // 0 = not cleared, 1..3
    int BestScore = 0;  // score of the recorded clear; 0 after every start
};

// Index: package - 1. Each list holds exactly 60 records once built.
using StageRecords = std::array<std::vector<StageRecord>, kPackageCount>;
