#pragma once
// The checker of shipped stages: each stage file must read cleanly, hold only what a stage may
// hold, store a solution that clears the board without breaking a rule, and have no other
// solution. A folder laid out as package/stage.map must hold every stage of the 7 x 60 set.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/MapFile.h"

namespace stagegen {

struct Fault {
    std::string file;
    std::string record;  // the record as written, or empty for the stage as a whole
    std::string reason;
};

// Faults of one stage file's text; `file` names it in the faults.
std::vector<Fault> checkStage(const std::string& file, std::string_view text);
std::vector<Fault> checkStage(const std::string& file, const rules::MapFile& map);

struct FolderReport {
    int stages = 0;  // map files checked
    std::vector<Fault> faults;
};

// Checks every .map file under `dir`, recursively, in name order, and the set when the folder
// holds package folders.
FolderReport checkFolder(const std::filesystem::path& dir);

// "FILE: record R: reason" or "FILE: reason".
std::string describe(const Fault& fault);

}  // namespace stagegen
