// The complete solver and the grader on the hardest shipped stages (by the solver's own nodes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/rules/Stage.h"
#include "tools/stagegen/Grader.h"
#include "tools/stagegen/Solver.h"

namespace {

struct ShippedStage {
    std::string name;
    rules::Grid grid;
    long long nodes = 0;
};

// Solves each .map file once and keeps the `count` with the most nodes. If the directory cannot be
// opened, `ec` ends the loop at once and the list is empty.
std::vector<ShippedStage> hardestStages(size_t count) {
    std::vector<ShippedStage> stages;
    const std::filesystem::path dir = std::filesystem::path(WATTSOME_ASSETS_DIR) / "map";
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::end(it); it.increment(ec)) {
        if (it->path().extension() != ".map") continue;
        std::ifstream in(it->path());
        std::ostringstream text;
        text << in.rdbuf();
        // The relative path keeps the package folder, so 1/10.map and 2/10.map get different
        // benchmark names.
        ShippedStage s{std::filesystem::relative(it->path(), dir).string(),
                       rules::stageOf(rules::parseMap(text.str())).grid};
        s.nodes = stagegen::solve(s.grid).nodes;
        stages.push_back(std::move(s));
    }
    // Directory order is unspecified; breaking ties by name keeps the choice repeatable.
    std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
        return a.nodes != b.nodes ? a.nodes > b.nodes : a.name < b.name;
    });
    // Without the test, a short list would be padded with empty stages.
    if (stages.size() > count) stages.resize(count);
    return stages;
}

void registerBenchmarks() {
    for (const ShippedStage& s : hardestStages(5)) {
        // The grid is captured by copy because the benchmark runs after the list is gone.
        benchmark::RegisterBenchmark(("solve/" + s.name).c_str(),
                                     [grid = s.grid](benchmark::State& st) {
                                         for (auto _ : st)
                                             benchmark::DoNotOptimize(stagegen::solve(grid));
                                     });
        benchmark::RegisterBenchmark(("grade/" + s.name).c_str(),
                                     [grid = s.grid](benchmark::State& st) {
                                         // Built outside the loop, so only grading is timed.
                                         const stagegen::Puzzle puzzle(grid);
                                         for (auto _ : st)
                                             benchmark::DoNotOptimize(stagegen::grade(puzzle));
                                     });
    }
}

// Initialising this constant registers the benchmarks before main runs, so each stage is solved at
// program start, whatever filter is given.
const int registered = (registerBenchmarks(), 0);

}  // namespace
