#pragma once
// How many stages the game has and which stage follows which: shared by the game's progress,
// its screens and the stage tools.

namespace rules {

constexpr int kPackages = 7;
constexpr int kStagesPerPackage = 60;

struct StageId {
    int package = 1, stage = 1;
    friend bool operator==(const StageId&, const StageId&) = default;
};

// The next stage of the package; after its last stage, the first of the next package, and in
// the last package its own first stage again.
constexpr StageId nextStage(StageId s) {
    if (s.stage + 1 <= kStagesPerPackage) return {s.package, s.stage + 1};
    return {s.package <= kPackages - 1 ? s.package + 1 : s.package, 1};
}

constexpr bool isStageOf(StageId s) {
    return s.package >= 1 && s.package <= kPackages && s.stage >= 1 && s.stage <= kStagesPerPackage;
}

}  // namespace rules
