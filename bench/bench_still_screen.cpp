// What a still play screen costs: the whole game in its window on stage 10 of package 1, where
// nothing moves once the stage has come in, run by the program's own frame loop in real time
// (60 frames a second) for one second per iteration. "redraw_every_frame" draws and presents
// every frame anyway, as the window did before it learnt to keep a still frame on screen;
// "present_changes" is the game as it ships. The CPU time counts every thread of the process (the
// renderer's rasteriser threads too): cpu_percent is that time against the wall clock's.
#include <benchmark/benchmark.h>

#include "bench/GameWindow.h"

namespace {

using bench_support::GameWindow;

void BM_StillPlayScreen(benchmark::State& state, bool redrawEveryFrame) {
    GameWindow game(bench_support::settingsFile({{"PlayPackageIndex", 1}, {"PlayMapIndex", 10}}));
    // The title's opening, Play, and the stage coming in.
    if (!game.ok() || !game.play("wait 4.1\ntap 240 364\nwait 3\n")) {
        state.SkipWithError("the game did not start in an accelerated window");
        return;
    }
    state.SetLabel(game.window().rendererName());
    double cpu = 0, wall = 0;
    uint64_t frames = 0;
    const uint64_t skippedBefore = game.window().skippedFrames();
    for (auto _ : state) {
        const double cpu0 = bench_support::processSeconds(), wall0 = bench_support::wallSeconds();
        for (int i = 0; i < 60; ++i) {
            if (redrawEveryFrame) game.window().redrawNext();
            game.session().frame();
        }
        cpu += bench_support::processSeconds() - cpu0;
        wall += bench_support::wallSeconds() - wall0;
        frames += 60;
    }
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["cpu_ms_per_frame"] = 1000 * cpu / static_cast<double>(frames);
    state.counters["frames_drawn"] =
        static_cast<double>(frames - (game.window().skippedFrames() - skippedBefore));
    state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK_CAPTURE(BM_StillPlayScreen, redraw_every_frame, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_StillPlayScreen, present_changes, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
