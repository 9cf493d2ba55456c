#pragma once
// What the shipped set promises as a whole, in one place: the set generator aims for it and the
// checker proves it.
//  - No two stages share a layout, turned, mirrored or shifted (stages 1 and 2 of package 1
//    teach the single and the double wire on the same cells, on purpose).
//  - Harder to the end: from stage 11 of a package on, every stage is harder than the previous
//    package's median; the median longest trial of package 7 is at least 4 rounds and at least
//    twice package 3's; trials that need the connection rules inside them come in packages 6
//    and 7 (each holds some) and never earlier; no stage needs search.
//  - Taught before asked: no "?" bulb before its captioned stage, no second power source before
//    its captioned stage, and every captioned stage leaves the caption clear of its cells.

#include <string>
#include <vector>

#include "board/rules/Stage.h"
#include "tools/stagegen/Grader.h"

namespace stagegen {

constexpr int kGentleStages = 10;  // a package may open this gently
constexpr int kDeepTrialPackage = 7, kDeepTrialMedian = 4;
constexpr int kShallowTrialPackage = 3;
constexpr int kFirstConnectionTrialPackage = 6;

struct SetEntry {
    int package = 0, stage = 0;
    rules::Stage content;
    Grade grade;  // as a player who may leave a power source unwired meets it
};

// The grade the set's rules speak of.
Grade setGrade(const rules::Grid& grid);

struct SetFault {
    int package = 0, stage = 0;  // 0, 0 for the set as a whole
    std::string reason;
};

// The rules above over a whole set, in set order.
std::vector<SetFault> checkSet(const std::vector<SetEntry>& set);

struct PackageFigures {
    double medianBulbs = 0, questionShare = 0, trialShare = 0, medianLongestTrial = 0;
    double medianDifficulty = 0;
    int connectionTrials = 0;
};

PackageFigures figuresOf(const std::vector<SetEntry>& set, int package);

double median(std::vector<double> values);

// The figures of every package as a Markdown table, for the docs and the tools' summaries.
std::string figuresTable(const std::vector<SetEntry>& set);

}  // namespace stagegen
