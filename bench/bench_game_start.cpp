// The windowed game against the least an SDL2 program does (bench/minimal/minimal_window.cpp),
// run turn about in one benchmark so that both meet the same machine load. Both on SDL's
// offscreen video driver with the dummy sound driver, each a fresh process:
//  - ColdStart: the game up to its first presented frame and straight out again (a script of
//    one frame and quit) against the minimal program's window, renderer, one presented frame
//    and quit. Both are timed the same way from the spawn to the moment their first frame's
//    present has returned: each writes one byte to the pipe named by WATTSOME_PRESENTED_FD
//    then, and the benchmark notes when it reads it. Medians of the runs and their ratio, the
//    quartiles of the runs' own ratios, and beside them the whole process to its exit.
//  - PeakMemory: the highest resident memory of a game run that plays the first three stages
//    and opens every screen (title, options and game-service pop-ups, the stage select's
//    package list and grid, the play screen's pause pop-up, the result screen) against the
//    minimal program's, and their ratio: medians of three runs, the game's lowest and highest,
//    and the load average as the runs began.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0;           // spawn to exit
    double presentedSeconds = 0;  // spawn to the first frame's present, when asked for
    double peakMb = 0;
    long pageFaults = 0;
    bool ok = false;
};

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The descriptor a child finds its end of the presented pipe on.
constexpr int kPresentedFd = 9;

std::vector<char*> environmentWith(std::vector<std::string>& extra) {
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    for (std::string& x : extra) env.push_back(x.data());
    env.push_back(nullptr);
    return env;
}

// `presented`: the child gets a pipe to signal its first presented frame on, and the run fails
// when the child ends without signalling.
Run runProcess(const std::vector<std::string>& args, bool presented = false) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (presented && pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    if (presented && pipeFds[1] == kPresentedFd) {
        // dup2 onto itself would keep close-on-exec set.
        const int moved = fcntl(pipeFds[1], F_DUPFD_CLOEXEC, kPresentedFd + 1);
        close(pipeFds[1]);
        pipeFds[1] = moved;
    }
    std::vector<std::string> extra;
    if (presented) extra.push_back("WATTSOME_PRESENTED_FD=" + std::to_string(kPresentedFd));
    std::vector<char*> env = environmentWith(extra);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's log lines are not part of the measure.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (presented) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kPresentedFd);
    Run r;
    pid_t pid = 0;
    const double start = now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (presented) close(pipeFds[1]);
    if (spawned != 0) {
        if (presented) close(pipeFds[0]);
        return r;
    }
    bool signalled = !presented;
    if (presented) {
        char byte = 0;
        ssize_t n;
        while ((n = read(pipeFds[0], &byte, 1)) < 0 && errno == EINTR) {
        }
        r.presentedSeconds = now() - start;
        signalled = n == 1;
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.seconds = now() - start;
    r.peakMb = usage.ru_maxrss / 1024.0;
    r.pageFaults = usage.ru_minflt + usage.ru_majflt;
    r.ok = signalled && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[static_cast<size_t>(q * (v.size() - 1) + 0.5)];
}

double median(std::vector<double> v) {
    return quantile(std::move(v), 0.5);
}

struct Folder {
    fs::path dir;
    Folder() {
        dir = fs::temp_directory_path() / ("wattsome-bench-start-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

void quietVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::vector<std::string> gameRun(const Folder& f, const std::string& script) {
    // A first launch every time: an empty data folder.
    const fs::path data = f.dir / "data";
    std::error_code ec;
    fs::remove_all(data, ec);
    return {WATTSOME_PROGRAM, "--data-dir", data.string(), "--script", script, "--seed", "1"};
}

void BM_ColdStart(benchmark::State& state) {
    quietVideo();
    Folder f;
    // One frame, then out.
    const std::string script = f.write("first_frame.script", "wait 0.016\nquit\n");
    std::vector<double> minimal, game, pairRatio, minimalExit, gameExit, minimalMb, gameMb,
        minimalFaults, gameFaults;
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    for (auto _ : state) {
        const Run m = runProcess({MINIMAL_WINDOW}, true);
        const Run g = runProcess(gameRun(f, script), true);
        if (!m.ok || !g.ok) {
            state.SkipWithError("a program failed to start or presented no frame");
            return;
        }
        minimal.push_back(m.presentedSeconds);
        game.push_back(g.presentedSeconds);
        pairRatio.push_back(g.presentedSeconds / m.presentedSeconds);
        minimalExit.push_back(m.seconds);
        gameExit.push_back(g.seconds);
        minimalMb.push_back(m.peakMb);
        gameMb.push_back(g.peakMb);
        minimalFaults.push_back(static_cast<double>(m.pageFaults));
        gameFaults.push_back(static_cast<double>(g.pageFaults));
        state.SetIterationTime(g.presentedSeconds);
    }
    state.counters["minimal_ms"] = 1000 * median(minimal);
    state.counters["game_ms"] = 1000 * median(game);
    state.counters["ratio"] = median(game) / median(minimal);
    state.counters["ratio_q1"] = quantile(pairRatio, 0.25);
    state.counters["ratio_q3"] = quantile(pairRatio, 0.75);
    state.counters["minimal_exit_ms"] = 1000 * median(minimalExit);
    state.counters["game_exit_ms"] = 1000 * median(gameExit);
    state.counters["exit_ratio"] = median(gameExit) / median(minimalExit);
    state.counters["minimal_peak_MB"] = median(minimalMb);
    state.counters["game_peak_MB"] = median(gameMb);
    state.counters["minimal_faults"] = median(minimalFaults);
    state.counters["game_faults"] = median(gameFaults);
    state.counters["load_avg"] = load[0];
}
BENCHMARK(BM_ColdStart)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first launch starts stage 1 by itself; the first three stages are solved as a player
// would (stage 3 lays every wire double, and taps under two of them step them down), each
// followed by its clear effects and result screen, then every other screen is opened and left.
const char* const kEveryScreen = R"(wait 3
dragcell 1 2 3 2
wait 4
tap 240 400
wait 2
dragcell 1 2 3 2
dragcell 1 2 3 2
wait 4
tap 240 400
wait 2
dragcell 0 2 2 2
dragcell 2 2 2 0
dragcell 2 2 4 2
tapcell 1 2
tapcell 2 1
wait 4
tap 240 400
wait 2
tap 60 730
wait 1
key back
wait 1
key back
wait 1.5
key back
wait 1.5
key back
wait 2
tap 400 80
wait 1
key back
wait 1
tap 80 80
wait 1
key back
wait 1
quit
)";

void BM_PeakMemory(benchmark::State& state) {
    quietVideo();
    Folder f;
    const std::string script = f.write("every_screen.script", kEveryScreen);
    std::vector<double> minimal, game, ratio;
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    for (auto _ : state) {
        const Run m = runProcess({MINIMAL_WINDOW});
        const Run g = runProcess(gameRun(f, script));
        if (!m.ok || !g.ok) {
            state.SkipWithError("a program failed to run");
            return;
        }
        minimal.push_back(m.peakMb);
        game.push_back(g.peakMb);
        ratio.push_back(g.peakMb / m.peakMb);
        state.SetIterationTime(g.seconds);
    }
    state.counters["minimal_peak_MB"] = median(minimal);
    state.counters["game_peak_MB"] = median(game);
    state.counters["game_min_MB"] = *std::min_element(game.begin(), game.end());
    state.counters["game_max_MB"] = *std::max_element(game.begin(), game.end());
    state.counters["ratio"] = median(ratio);
    state.counters["load_avg"] = load[0];
}
// A few runs turn about: the peak moves by a megabyte or two with the machine's load.
BENCHMARK(BM_PeakMemory)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
