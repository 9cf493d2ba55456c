/*
 * Checks single stages and whole folders, and gathers every fault as a file, record and reason
 * instead of stopping at the first. A folder goes through three stages: list and sort the map
 * files, check each one alone, and, if the folder looks like the stage set, check that all 420
 * stages exist and keep the rules that span stages. Sound stages are graded into `set` along the
 * way, and the last step runs only when that set is full.
 */
#include "tools/stagegen/Checker.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "board/rules/Progression.h"
#include "tools/stagegen/SetRules.h"
#include "tools/stagegen/StageFaults.h"
#include "tools/stagegen/StageFile.h"

namespace stagegen {

namespace fs = std::filesystem;

namespace {

constexpr int kPackages = rules::kPackages;
constexpr int kStagesPerPackage = rules::kStagesPerPackage;

// Takes one to three digits and nothing else, so the value stays within 999 and cannot overflow.
// Signs and blanks are refused, but leading zeros pass: "007" gives 7.
std::optional<int> numberOf(const std::string& text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct StageId {
    int package, stage;
};

// "P/S.map" of the 7 x 60 set, or nothing.
std::optional<StageId> stageIdOf(const fs::path& relative) {
    // Steps through the path's parts and demands exactly two: "3/17.map" gives package 3, stage
    // 17, while "17.map" and "3/old/17.map" give nothing.
    auto it = relative.begin();
    if (it == relative.end()) return std::nullopt;
    const auto package = numberOf(it->string());
    if (++it == relative.end()) return std::nullopt;
    const fs::path file = *it;
    if (++it != relative.end() || file.extension() != ".map") return std::nullopt;
    const auto stage = numberOf(file.stem().string());
    if (!package || !stage || *package < 1 || *package > kPackages || *stage < 1 ||
        *stage > kStagesPerPackage) {
        return std::nullopt;
    }
    return StageId{*package, *stage};
}

bool hasPackageFolders(const fs::path& dir) {
    // With an error code the iterator does not throw on a folder it cannot open; the loop then has
    // nothing to visit and the answer is false.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // One folder with a number for a name is enough, whatever the number: a lone "9" already
        // makes the checker expect the whole set.
        if (entry.is_directory() && numberOf(entry.path().filename().string())) return true;
    }
    return false;
}

void add(std::vector<Fault>& out, const std::string& file, const StageFaults& faults) {
    for (const StageFault& f : faults) out.push_back({file, f.record, f.reason});
}

}  // namespace

std::vector<Fault> checkStage(const std::string& file, const rules::MapFile& map) {
    std::vector<Fault> out;
    // Records the reader skipped are faults too, listed first with their text and index.
    for (const rules::SkippedRecord& r : map.skipped) {
        out.push_back({file, r.text + " (record " + std::to_string(r.index) + ")", r.reason});
    }
    StageFaults faults;
    checkCells(map, faults);
    checkSolutionRecords(map, faults);
    checkSolutionClears(map, faults);
    // Uniqueness means nothing for a stage that breaks the rules above.
    if (faults.empty() && map.skipped.empty()) checkUnique(map, faults);
    add(out, file, faults);
    return out;
}

std::vector<Fault> checkStage(const std::string& file, std::string_view text) {
    return checkStage(file, rules::parseMap(text));
}

FolderReport checkFolder(const fs::path& dir) {
    FolderReport report;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        report.faults.push_back({dir.string(), "", "not a folder"});
        return report;
    }
    std::vector<fs::path> files;
    // An error ends the walk, but the files found up to then are still checked and the error is
    // reported beside their faults.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".map") files.push_back(it->path());
    }
    if (ec) report.faults.push_back({dir.string(), "", "cannot list: " + ec.message()});
    // Directory order is unspecified, so sorting makes reports repeatable. It compares text:
    // "1/10.map" comes before "1/2.map".
    std::sort(files.begin(), files.end());
    const bool stageSet = hasPackageFolders(dir);
    std::vector<SetEntry> set;
    for (const fs::path& path : files) {
        // Counted before reading, so an unreadable file is included in the total.
        ++report.stages;
        const std::string name = path.string();
        const auto text = readText(path);
        if (!text) {
            report.faults.push_back({name, "", "cannot be read"});
            continue;
        }
        const rules::MapFile map = rules::parseMap(*text);
        auto faults = checkStage(name, map);
        report.faults.insert(report.faults.end(), faults.begin(), faults.end());
        if (!stageSet) continue;
        const auto id = stageIdOf(fs::relative(path, dir));
        if (!id) {
            report.faults.push_back({name, "", "not one of the 7 x 60 stages"});
            continue;
        }
        if (id->package == 1 && id->stage <= 3) {
            StageFaults tutorial;
            checkTutorial(id->stage, map, tutorial);
            add(report.faults, name, tutorial);
        }
        // Only this stage's own faults keep it out of the set; tutorial faults are reported but do
        // not count here.
        if (faults.empty()) {
            const rules::Stage stage = rules::stageOf(map);
            set.push_back({id->package, id->stage, stage, setGrade(stage.grid)});
        }
    }
    if (!stageSet) return report;
    bool complete = true;
    for (int p = 1; p <= kPackages; ++p) {
        for (int s = 1; s <= kStagesPerPackage; ++s) {
            const fs::path path = stagePath(dir, p, s);
            if (fs::is_regular_file(path, ec)) continue;
            report.faults.push_back({path.string(), "", "missing"});
            complete = false;
        }
    }
    // The set's promises speak of whole packages: only a complete, sound set can keep them.
    if (!complete || set.size() != static_cast<size_t>(kPackages * kStagesPerPackage)) {
        return report;
    }
    // The files came in text order, so the stages are put into number order, 2 before 10, before
    // the set is checked.
    std::sort(set.begin(), set.end(), [](const SetEntry& a, const SetEntry& b) {
        return std::tie(a.package, a.stage) < std::tie(b.package, b.stage);
    });
    for (const SetFault& f : checkSet(set)) {
        // A set fault with package 0 belongs to no single stage and is reported against the
        // folder.
        const std::string file =
            f.package ? stagePath(dir, f.package, f.stage).string() : dir.string();
        report.faults.push_back({file, "", f.reason});
    }
    return report;
}

std::string describe(const Fault& fault) {
    return fault.file + ": " + (fault.record.empty() ? "" : "record " + fault.record + ": ") +
           fault.reason;
}

}  // namespace stagegen
