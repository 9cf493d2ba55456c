// Graded generation, the form the stage set uses: a 9 x 9 stage of a given number of bulbs, the
// first of its unique candidates near enough a wanted difficulty (or the nearest of them), every
// candidate's uniqueness proved by the complete solver. One iteration is one seed, each with the
// next one; the median and the slowest seed are counters beside the mean. Times are the thread's
// CPU time, so that a busy machine does not inflate them. A seed may find no stage:
// `stages_per_s` counts seeds a second, `delivered_per_s` only the stages made. Per stage made:
// `networks` boards built (networks grown and neighbours changed), `unique` of them made unique
// and graded, `graded` of those to the end; `near_aim` is the share of stages made that grade
// within a tenth of the wanted difficulty.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "tools/stagegen/Generator.h"

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void BM_GradedStage(benchmark::State& state) {
    stagegen::GenerateOptions o;
    o.width = o.height = 9;
    o.bulbs = static_cast<int>(state.range(0));
    o.difficulty = state.range(1);
    std::uint64_t seed = 1;
    std::vector<double> seconds;
    int failed = 0;
    double networks = 0, unique = 0, graded = 0, near = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        const auto made = stagegen::generate(o, seed++);
        seconds.push_back(threadSeconds() - start);
        if (made) {
            networks += made->tried, unique += made->unique, graded += made->graded;
            near += std::llabs(made->grade.difficulty - o.difficulty) * 10 <= o.difficulty;
        } else {
            ++failed;
        }
        benchmark::DoNotOptimize(made);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
    state.counters["slowest_ms"] = 1000 * seconds.back();
    double total = 0;
    for (double t : seconds) total += t;
    const double delivered = static_cast<double>(seconds.size() - failed);
    state.counters["stages_per_s"] = static_cast<double>(seconds.size()) / total;
    state.counters["delivered_per_s"] = delivered / total;
    state.counters["failed"] = failed;
    if (delivered > 0) {
        state.counters["networks"] = networks / delivered;
        state.counters["unique"] = unique / delivered;
        state.counters["graded"] = graded / delivered;
        state.counters["near_aim"] = near / delivered;
    }
}

// Bulbs and wanted difficulty: the sizes of the shipped 9 x 9 stages, and beyond.
BENCHMARK(BM_GradedStage)
    ->Args({17, 30})
    ->Args({24, 100})
    ->Args({32, 200})
    ->Args({40, 150})
    ->Args({40, 300})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
