// The board's evaluation after one move, and one whole frame of the play screen while the clear
// effects run.
//
// Evaluation: a full 9 x 9 board with 30 bulbs and 45 wires; one move's evaluation is the
// numbers, the lighting and the clear test (the last bulb in board order is one end short, so
// the test looks at every cell and fails at the end). Target: median under 20 microseconds.
// Frame: the whole game booted headless, the largest stage of the last package solved from its
// stored solution, then frames stepped while the bulbs glow and sparkle. Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/CLightMap.h"
#include "core/AppDelegate.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "ui/UIManager.h"

namespace {

std::filesystem::path tempFolder(const std::string& name) {
    std::random_device rd;
    auto path = std::filesystem::temp_directory_path() /
                ("wattsome-bench-" + name + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path;
}

// --- Evaluation ------------------------------------------------------------------------------

// 31 occupied cells: a 6 x 5 lattice and one more in the last column; the wires are the first
// 45 links between nearest neighbours along rows and columns, so none cross.
struct FullBoard {
    std::vector<std::pair<int, int>> cells;
    std::vector<std::pair<int, int>> wires;  // indices into cells
};

FullBoard fullBoard() {
    FullBoard b;
    for (int x : {0, 2, 4, 5, 7, 8})
        for (int y : {0, 2, 4, 6, 8}) b.cells.push_back({x, y});
    b.cells.push_back({8, 7});
    auto index = [&](int x, int y) {
        for (size_t i = 0; i < b.cells.size(); ++i)
            if (b.cells[i] == std::make_pair(x, y)) return static_cast<int>(i);
        return -1;
    };
    for (size_t i = 0; i < b.cells.size() && b.wires.size() < 45; ++i) {
        const auto [x, y] = b.cells[i];
        for (int nx = x + 1; nx < 9; ++nx)
            if (int j = index(nx, y); j >= 0) {
                b.wires.push_back({static_cast<int>(i), j});
                break;
            }
        for (int ny = y + 1; ny < 9 && b.wires.size() < 45; ++ny)
            if (int j = index(x, ny); j >= 0) {
                b.wires.push_back({static_cast<int>(i), j});
                break;
            }
    }
    return b;
}

std::string mapText(const FullBoard& b) {
    std::vector<int> ends(b.cells.size(), 0);
    for (auto [i, j] : b.wires) ++ends[i], ++ends[j];
    ends.back() += 1;  // the last cell in board order, (8, 8), stays one end short
    std::string text;
    for (size_t i = 0; i < b.cells.size(); ++i) {
        const int kind = i == 0 ? 1 : 2;
        text += std::to_string(b.cells[i].first) + "#" + std::to_string(b.cells[i].second) + "#" +
                std::to_string(kind) + "#" + std::to_string(ends[i]) + "#,";
    }
    return text;
}

void layWire(CLightMap* board, std::pair<int, int> a, std::pair<int, int> b) {
    eng::Touch touch(1, board->cellCentreInWorld(a.first, a.second));
    board->Check_Click_Map_Begin(&touch);
    touch.moveTo(board->cellCentreInWorld(b.first, b.second));
    board->Check_Click_Map_Move(&touch);
    board->Check_Click_Map(&touch);
}

void BM_EvaluationAfterOneMove(benchmark::State& state) {
    eng::App& app = eng::App::instance();
    app.reset();
    eng::setLogEnabled(false);
    // The shipped pictures and fonts, so their sizes are read once as in the game.
    const auto assets = tempFolder("board") / "assets";
    std::filesystem::copy(WATTSOME_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const FullBoard full = fullBoard();
    std::filesystem::create_directories(assets / "map" / "8");
    std::ofstream(assets / "map" / "8" / "1.map") << mapText(full);
    app.assets().setRoot(assets.string());
    auto scene = eng::Scene::create();
    app.runScene(scene);
    UserSaveData::getInstance()->reset();
    UserSaveData::getInstance()->PackageIndex = 8;
    UserSaveData::getInstance()->StageIndex = 1;

    auto made = std::make_shared<CLightMap>();
    made->initLightMap(1);
    CLightMap* board = scene->add(made);
    for (auto [i, j] : full.wires) layWire(board, full.cells[i], full.cells[j]);
    if (board->getLineList().size() != 45 || board->getBulbCount() != 30 || board->getbClear())
        state.SkipWithError("the board is not the full board it should be");

    // What a move costs after the state changed: the shared rules' evaluation, then the view.
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules::evaluate(board->state()));
        board->Check_Line_Connection();
        board->Check_Line_Count();
        benchmark::DoNotOptimize(board->Check_Light_Connected());
    }
    app.reset();
    UserSaveData::getInstance()->reset();
    std::filesystem::remove_all(assets.parent_path());
}
BENCHMARK(BM_EvaluationAfterOneMove)->Repetitions(5)->ReportAggregatesOnly(true);

// --- A frame of the clear effects -------------------------------------------------------------

// Solves the current board with its stored solution, wire by wire.
void solve(CLightMap* board) {
    std::vector<std::pair<rules::Cell, rules::Cell>> drags;
    for (const rules::Wire& hint : board->getHintLineList()) {
        drags.push_back({hint.a, hint.b});
        if (hint.type != LINE_SINGLE) drags.push_back({hint.a, hint.b});
    }
    for (auto [a, b] : drags) layWire(board, {a.x, a.y}, {b.x, b.y});
}

void BM_PlayFrameDuringClearEffects(benchmark::State& state) {
    eng::App& app = eng::App::instance();
    app.reset();
    eng::setLogEnabled(false);
    const auto data = tempFolder("data");
    app.assets().setRoot(WATTSOME_ASSETS_DIR);
    app.settings().open((data / "settings.txt").string());
    app.clock().setFixed(1'800'000'000);
    eng::HeadlessBackend backend;
    eng::BackendConfig config;
    config.screenPixels = {480, 800};
    AppDelegate().applicationDidFinishLaunching(backend, config);
    for (int i = 0; i < 300; ++i) app.step(eng::App::kFrame);  // the title's opening

    // The largest board of the last package, not a twentieth stage (no gift box).
    UserSaveData::getInstance()->PackageIndex = 7;
    GameManager::_sm_SharedGameManager->ResetGame_SelectStage(59);
    for (int i = 0; i < 70; ++i) app.step(eng::App::kFrame);
    CLightMap* board = GameManager::_sm_SharedGameManager->getLightMap();
    solve(board);
    if (!board->getbClear()) state.SkipWithError("the stored solution did not clear the stage");
    for (int i = 0; i < 6; ++i) app.step(eng::App::kFrame);  // the glow and sparks have started

    for (auto _ : state) app.step(eng::App::kFrame);
    state.counters["bulbs"] = board->getBulbCount();
    app.reset();
    UserSaveData::getInstance()->reset();
    GameManager::_sm_SharedGameManager = nullptr;
    UIManager::_sm_SharedUIManager = nullptr;
    std::filesystem::remove_all(data);
}
// 0.6 s of game time: the glow and sparks, ending before the result is saved (whose flushes to
// disk are the settings store's cost, not a frame's).
BENCHMARK(BM_PlayFrameDuringClearEffects)
    ->Iterations(36)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
