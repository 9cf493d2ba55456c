#pragma once
// The difficulty chart of the stage set: one bar per stage, coloured by package, with each
// package's mean and the grader's figures under it (median bulbs, share with "?", share needing
// a trial, median longest trial).

#include <filesystem>
#include <string>
#include <vector>

#include "tools/stagegen/SetRules.h"

namespace stagegen {

// Every DIR/P/S.map that exists, graded, in set order.
std::vector<SetEntry> gradeFolder(const std::filesystem::path& dir);

// An SVG picture of the set.
std::string difficultyChart(const std::vector<SetEntry>& set);

}  // namespace stagegen
