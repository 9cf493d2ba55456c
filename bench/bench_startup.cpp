// Start-up costs: a cold start of the whole game, headless, up to its first drawn frame (target:
// under 150 ms), and building the board of the largest shipped stage (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/CLightMap.h"
#include "board/rules/MapFile.h"
#include "core/AppDelegate.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "ui/UIManager.h"

namespace {

void bootGame(eng::HeadlessBackend& backend) {
    eng::App& app = eng::App::instance();
    app.reset();
    UserSaveData::getInstance()->reset();
    app.assets().setRoot(WATTSOME_ASSETS_DIR);
    app.settings().open("");  // in memory: a first launch every time
    eng::BackendConfig config;
    AppDelegate().applicationDidFinishLaunching(backend, config);
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    eng::setLogEnabled(false);
    for (auto _ : state) {
        eng::HeadlessBackend backend;
        bootGame(backend);
        eng::App::instance().step(eng::App::kFrame);
        backend.draw(eng::App::instance().drawList());
        benchmark::DoNotOptimize(backend.lastCommandCount());
        state.PauseTiming();
        eng::App::instance().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

// The shipped stage whose cells reach furthest across the 9 x 9 grid, with the most cells.
std::pair<int, int> largestStage() {
    std::pair<int, int> best{1, 1};
    size_t bestScore = 0;
    for (int p = 1; p <= 7; ++p)
        for (int s = 1; s <= 60; ++s) {
            std::ifstream in(std::string(WATTSOME_ASSETS_DIR) + "/map/" + std::to_string(p) + "/" +
                             std::to_string(s) + ".map");
            if (!in) continue;
            std::stringstream text;
            text << in.rdbuf();
            rules::MapFile map = rules::parseMap(text.str());
            int reach = 0;
            for (const auto& c : map.cells) reach = std::max({reach, c.x, c.y});
            size_t score = static_cast<size_t>(reach) * 1000 + map.cells.size();
            if (score > bestScore) bestScore = score, best = {p, s};
        }
    return best;
}

void BM_BuildFullBoard(benchmark::State& state) {
    eng::setLogEnabled(false);
    eng::HeadlessBackend backend;
    bootGame(backend);
    auto [package, stage] = largestStage();
    state.SetLabel("stage " + std::to_string(package) + "/" + std::to_string(stage));
    UserSaveData::getInstance()->PackageIndex = package;
    for (auto _ : state) {
        auto board = std::make_shared<CLightMap>();
        board->initLightMap(stage);
        benchmark::DoNotOptimize(board->getBulbCount());
        state.PauseTiming();
        board->RemoveMap();
        board.reset();
        state.ResumeTiming();
    }
    eng::App::instance().reset();
}
BENCHMARK(BM_BuildFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
