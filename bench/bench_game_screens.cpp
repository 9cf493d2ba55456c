// The real game's screens in its window (SDL's offscreen driver, the accelerated renderer: Mesa's
// llvmpipe on machines without a GPU), run by the program's own frame loop in real time. Each
// iteration is one frame; its time is the CPU time of the game's own thread for that frame
// (input, step, draw-list build and the draw calls; llvmpipe fills the pixels on threads of its
// own). Counters: the slowest frame's thread time, which frame it was (counted from 0) and its
// wall time (paced: a frame's wall time includes its wait for its turn), the slowest after the
// first, and the frames whose thread time passed 16 ms.
//  - Title: the title's opening from the first frame on (pictures load on first use here).
//  - FirstLaunch: a first launch's title and the start of stage 1 that follows by itself; also
//    the thread time of the frame that builds stage 1's board and first draws it.
//  - ClearEffects: the largest 9 x 9 stage, solved, for the half second of its clear effects.
//  - ResultScreen: the result screen's animation that follows.
//  - StageGrid: package 7's stage grid, dragged up and down and flung, over and over.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "bench/GameWindow.h"
#include "board/UIMainHud.h"
#include "board/rules/MapFile.h"
#include "board/rules/Stage.h"
#include "ui/UIManager.h"

namespace {

using bench_support::GameWindow;

constexpr int kLargePackage = 7;

std::string stageText(int package, int stage) {
    std::ifstream in(std::string(WATTSOME_ASSETS_DIR) + "/map/" + std::to_string(package) + "/" +
                     std::to_string(stage) + ".map");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stage of the package whose cells reach furthest across the grid, with the most cells.
int largestStage(int package) {
    int best = 1;
    size_t bestScore = 0;
    for (int s = 1; s <= 60; ++s) {
        const rules::MapFile map = rules::parseMap(stageText(package, s));
        int reach = 0;
        for (const auto& c : map.cells) reach = std::max({reach, c.x, c.y});
        const size_t score = static_cast<size_t>(reach) * 1000 + map.cells.size();
        if (score > bestScore) bestScore = score, best = s;
    }
    return best;
}

// The stored solution laid by drags, as a player lays it: a double wire is dragged twice.
std::string solution(int package, int stage) {
    const rules::Stage s = rules::stageOf(rules::parseMap(stageText(package, stage)));
    std::string lines;
    for (const rules::Wire& w : s.solution) {
        const std::string drag = "dragcell " + std::to_string(w.a.x) + " " + std::to_string(w.a.y) +
                                 " " + std::to_string(w.b.x) + " " + std::to_string(w.b.y) + "\n";
        lines += drag;
        if (w.type == rules::LINE_DOUBLE) lines += drag;
    }
    return lines;
}

// Frames of the running game, one an iteration; `before` runs ahead of each frame, `after`
// (optional) gets each frame's number and thread time.
template <typename Before>
void measureFrames(benchmark::State& state, GameWindow& game, Before before,
                   const std::function<void(int, double)>& after = {}) {
    double slowest = 0, slowestWall = 0, slowestLater = 0;
    int frame = 0, over = 0, slowestAt = 0, slowestLaterAt = 0;
    for (auto _ : state) {
        before(frame++);
        const double t0 = bench_support::threadSeconds(), w0 = bench_support::wallSeconds();
        game.session().frame();
        const double t = bench_support::threadSeconds() - t0;
        if (t > slowest) slowestAt = frame - 1;
        slowest = std::max(slowest, t);
        if (frame > 1 && t > slowestLater) slowestLater = t, slowestLaterAt = frame - 1;
        slowestWall = std::max(slowestWall, bench_support::wallSeconds() - w0);
        over += t > 0.016;
        if (after) after(frame - 1, t);
        state.SetIterationTime(t);
    }
    state.counters["slowest_ms"] = 1000 * slowest;
    state.counters["slowest_wall_ms"] = 1000 * slowestWall;
    state.counters["frames_over_16ms"] = over;
    // The first frame of a run is the start itself; the rest load what comes later.
    state.counters["slowest_after_first_ms"] = 1000 * slowestLater;
    state.counters["slowest_after_first_frame"] = slowestLaterAt;
    state.counters["slowest_frame"] = slowestAt;
    state.SetLabel(game.window().rendererName());
}

std::string resumeAt(int package, int stage) {
    return bench_support::settingsFile({{"PlayPackageIndex", package}, {"PlayMapIndex", stage}});
}

void BM_Title(benchmark::State& state) {
    GameWindow game(resumeAt(1, 10));
    if (!game.ok()) return state.SkipWithError("no accelerated window");
    measureFrames(state, game, [](int) {});
}
// The opening and the first seconds after it.
BENCHMARK(BM_Title)->Iterations(240)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FirstLaunch(benchmark::State& state) {
    GameWindow game(bench_support::settingsFile({}));
    if (!game.ok()) return state.SkipWithError("no accelerated window");
    // Stage 1's board is built, and first drawn, in the frame that shows its HUD.
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    const eng::Node* hud = ui ? ui->getUIMainHudWnd() : nullptr;
    double stageFrameSeconds = 0;
    int stageFrame = -1;
    measureFrames(
        state, game, [](int) {},
        [&](int frame, double t) {
            if (stageFrame < 0 && hud && hud->isVisible())
                stageFrame = frame, stageFrameSeconds = t;
        });
    state.counters["stage1_frame_ms"] = 1000 * stageFrameSeconds;
    state.counters["stage1_frame"] = stageFrame;
}
// A first launch from its first frame: the title waits 2.3 s, then stage 1 comes in through the
// screen change and its play screen runs; every picture of it loads on the way.
BENCHMARK(BM_FirstLaunch)->Iterations(360)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Title, Play, the largest stage laid wire by wire to its clear.
bool solveLargest(GameWindow& game) {
    const int stage = largestStage(kLargePackage);
    return game.play("wait 4.1\ntap 240 364\nwait 3\n" + solution(kLargePackage, stage));
}

void BM_ClearEffects(benchmark::State& state) {
    GameWindow game(resumeAt(kLargePackage, largestStage(kLargePackage)));
    if (!game.ok() || !solveLargest(game)) return state.SkipWithError("the stage did not start");
    measureFrames(state, game, [](int) {});
}
BENCHMARK(BM_ClearEffects)->Iterations(30)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ResultScreen(benchmark::State& state) {
    GameWindow game(resumeAt(kLargePackage, largestStage(kLargePackage)));
    if (!game.ok() || !solveLargest(game) || !game.play("wait 1\n"))
        return state.SkipWithError("the stage did not start");
    measureFrames(state, game, [](int) {});
}
// From one second after the clear: the result screen comes in and runs its animation.
BENCHMARK(BM_ResultScreen)->Iterations(180)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StageGrid(benchmark::State& state) {
    GameWindow game(resumeAt(kLargePackage, 30));
    // Title, Play, then the back key from the play screen opens the stage grid.
    if (!game.ok() || !game.play("wait 4.1\ntap 240 364\nwait 3\nkey back\nwait 1.5\n"))
        return state.SkipWithError("the stage grid did not open");
    eng::App& app = eng::App::instance();
    // A drag of 20 frames over 300 units, let go, 40 frames of fling; then the other way.
    measureFrames(state, game, [&app](int frame) {
        const int phase = frame % 62;
        const bool up = (frame / 62) % 2 == 0;
        const float from = up ? 250 : 550, to = up ? 550 : 250;
        const float y = from + (to - from) * static_cast<float>(std::min(phase, 21)) / 21;
        if (phase == 0) app.injectTouch(eng::TouchPhase::Began, {240, y});
        if (phase > 0 && phase < 21) app.injectTouch(eng::TouchPhase::Moved, {240, y});
        if (phase == 21) app.injectTouch(eng::TouchPhase::Ended, {240, y});
    });
}
BENCHMARK(BM_StageGrid)->Iterations(248)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
