#pragma once
// The single rules a shipped stage must keep, one function each; Checker.cpp runs them in turn.

#include <string>
#include <vector>

#include "board/rules/MapFile.h"
#include "board/rules/Stage.h"

namespace stagegen {

struct StageFault {
    std::string record;  // empty for the stage as a whole
    std::string reason;
};

using StageFaults = std::vector<StageFault>;

// Record text as the file would hold it.
std::string recordText(const rules::CellRecord& cell);
std::string recordText(const rules::WireRecord& wire);

void checkCells(const rules::MapFile& map, StageFaults& faults);
void checkSolutionRecords(const rules::MapFile& map, StageFaults& faults);
void checkSolutionClears(const rules::MapFile& map, StageFaults& faults);
void checkUnique(const rules::MapFile& map, StageFaults& faults);

// The tutorial stages of package 1 (stage 1 to 3) teach with the solution's first wires.
void checkTutorial(int stage, const rules::MapFile& map, StageFaults& faults);

}  // namespace stagegen
