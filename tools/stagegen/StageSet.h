#pragma once
// The shipped set: 7 packages of 60 stages. Each package has its own range of board sizes,
// bulbs, "?" bulbs and power sources; within a package the stages are sorted by difficulty, and
// stages 20, 40 and 60 are made larger and picked hardest among several, so they stand out.
// Package 1 opens with the hand-made tutorial stages.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/rules/Progression.h"
#include "board/rules/Stage.h"
#include "tools/stagegen/Generator.h"

namespace stagegen {

constexpr int kPackages = rules::kPackages;
constexpr int kStagesPerPackage = rules::kStagesPerPackage;

struct SetStage {
    int package = 0, stage = 0;  // 1..7, 1..60
    rules::Stage content;
    Grade grade;
};

// The options for one generated stage: `t` runs 0..1 through the package, `special` marks the
// stand-out stages 20, 40 and 60.
GenerateOptions stageOptions(int package, double t, bool special, std::uint64_t seed);

// Called after each finished stage with the number done and the total.
using Progress = std::function<void(int done, int total)>;

// The whole set, package by package in stage order, or only its first `packages` packages (the
// same stages as in the whole set). The same seed gives the same set; the work is shared among
// `threads` threads without changing the result.
std::vector<SetStage> generateSet(std::uint64_t seed, int threads, const Progress& progress,
                                  int packages = kPackages);

}  // namespace stagegen
