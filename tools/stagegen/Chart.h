#pragma once
// The difficulty chart of the stage set: one bar per stage, coloured by package, with each
// package's mean.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace stagegen {

struct ChartPoint {
    int package = 0, stage = 0;
    std::int64_t difficulty = 0;
};

// The grader's difficulty of every DIR/P/S.map that exists, in set order.
std::vector<ChartPoint> gradeFolder(const std::filesystem::path& dir);

// An SVG picture of the points.
std::string difficultyChart(const std::vector<ChartPoint>& points);

}  // namespace stagegen
