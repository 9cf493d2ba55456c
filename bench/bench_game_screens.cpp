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
//  - WholeRun: a first launch through five stage starts and every screen reached from them,
//    then returning players clearing the stages whose clear brings a window of its own; one
//    iteration is the whole run, and the counters give each window's and stage start's first
//    frame, each run's first frame (the start itself) and the slowest after it, named in the
//    label (WATTSOME_BENCH_FRAMES=1 lists the twenty slowest on stderr).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "bench/GameWindow.h"
#include "board/UIMainHud.h"
#include "board/rules/MapFile.h"
#include "board/rules/Stage.h"
#include "core/UserSaveData.h"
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

// ---- The whole run: every stage start and every screen's first frame ----

// One leg of the run: a fresh start from stored settings, then script lines.
struct Leg {
    std::string name;
    std::string settings;
    std::string script;
};

// Solutions of stages 1 to 4 of package 1 one after the other, each result screen's tap leading
// on. Stage 3 teaches taking wires away: its wires start laid double, and a tap on the empty
// cell under each single wire of the solution steps it down.
std::string firstStages() {
    const std::string result = "wait 4\ntap 240 400\nwait 2\n";
    return "wait 3.5\n" + solution(1, 1) + result + solution(1, 2) + result +
           "tapcell 2 1\ntapcell 2 2\n" + result + solution(1, 4) + result;
}

// A first launch through five stage starts, then every screen a player reaches from them: the
// stage grid, the package list, the title and its option, game-service and quit windows, the
// play screen's option window and the rewarded-video gift.
Leg firstLaunchLeg() {
    return {"first launch", bench_support::settingsFile({}),
            firstStages() +
                "key back\nwait 1.5\nkey back\nwait 1.5\nkey back\nwait 1.5\n"  // grid, list, title
                "tap 400 79\nwait 1\ntap 240 85\nwait 1\n"                      // options
                "tap 80 79\nwait 1\ntap 240 427\nwait 1.5\ntap 240 85\nwait 1\n"  // games, sign-in
                "key back\nwait 1\ntap 140 216\nwait 1\n"                         // quit? no
                "tap 240 329\nwait 2\ntap 60 731\nwait 1\nkey back\nwait 1\n"     // play, options
                "reward 0\nwait 3\ntap 240 128\nwait 1\n"};                       // gift
}

// Returning players at the stages whose clear brings a window of its own: the gift box (every
// twentieth stage), the sign-in offer (stage 21), the review question (stage 30) and the
// package-cleared overlay (stage 60).
Leg clearLeg(int stage, const std::string& after) {
    return {"stage " + std::to_string(stage) + " clear", resumeAt(1, stage),
            "wait 4.1\ntap 240 364\nwait 3\n" + solution(1, stage) + "wait 5\n" + after};
}

std::vector<Leg> wholeRun() {
    return {firstLaunchLeg(), clearLeg(20, "tap 240 400\nwait 2\n"),
            clearLeg(21, "wait 1\ntap 240 85\nwait 1\n"), clearLeg(30, "tap 140 216\nwait 1\n"),
            clearLeg(60, "tap 240 400\nwait 2.5\ntap 240 128\nwait 2\n")};
}

// Where a frame was: the visible windows, and the stage when the play screen shows.
std::string whereNow() {
    std::string where;
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    for (const std::string& w : ui ? ui->visibleWindowNames() : std::vector<std::string>{})
        where += (where.empty() ? "" : "+") + w;
    const UserSaveData* save = UserSaveData::getInstance();
    if (ui && ui->getUIMainHudWnd() && ui->getUIMainHudWnd()->isVisible())
        where +=
            " stage " + std::to_string(save->PackageIndex) + "-" + std::to_string(save->StageIndex);
    return where;
}

// Times every frame of a run, paced as the program paces itself but with the wait outside the
// measure: a frame's thread time (the game's own thread) and its wall time (what the player
// waits for, the renderer's threads included).
class FrameWatch {
  public:
    struct Frame {
        double threadMs = 0, wallMs = 0;
        int index = 0;
        std::string leg, where;
    };

    void startLeg(const std::string& name) {
        leg_ = name;
        index_ = 0;
        shown_.clear();
        stage_.clear();
        nextAt_ = bench_support::wallSeconds();
    }

    void frame(Session& session) {
        const double now = bench_support::wallSeconds();
        if (nextAt_ > now)
            std::this_thread::sleep_for(std::chrono::duration<double>(nextAt_ - now));
        nextAt_ = std::max(nextAt_, now) + 1.0 / 60;
        const double t0 = bench_support::threadSeconds(), w0 = bench_support::wallSeconds();
        session.advance(1);
        note({1000 * (bench_support::threadSeconds() - t0),
              1000 * (bench_support::wallSeconds() - w0), index_++, leg_, whereNow()});
    }

    const std::vector<Frame>& starts() const { return starts_; }
    const std::vector<Frame>& later() const { return later_; }
    // The slowest first frame of each window, and of each stage start.
    const std::map<std::string, Frame>& firstFrames() const { return firstFrames_; }

  private:
    void note(const Frame& f) {
        if (f.index == 0) return starts_.push_back(f);
        later_.push_back(f);
        const UIManager* ui = UIManager::_sm_SharedUIManager;
        std::set<std::string> shown;
        if (ui)
            for (const std::string& w : ui->visibleWindowNames()) shown.insert(w);
        for (const std::string& w : shown)
            if (!shown_.count(w)) keepSlower(w, f);
        shown_ = shown;
        const size_t at = f.where.find(" stage ");
        const std::string stage = at == std::string::npos ? "" : f.where.substr(at + 1);
        if (!stage.empty() && stage != stage_) keepSlower("stage start", f);
        if (!stage.empty()) stage_ = stage;
    }

    void keepSlower(const std::string& key, const Frame& f) {
        auto [it, added] = firstFrames_.try_emplace(key, f);
        if (!added && f.threadMs > it->second.threadMs) it->second = f;
    }

    std::string leg_, stage_;
    int index_ = 0;
    double nextAt_ = 0;
    std::set<std::string> shown_;
    std::vector<Frame> starts_, later_;
    std::map<std::string, Frame> firstFrames_;
};

std::string describe(const FrameWatch::Frame& f) {
    char ms[64];
    std::snprintf(ms, sizeof ms, "%.1f ms (wall %.1f)", f.threadMs, f.wallMs);
    return std::string(ms) + " at frame " + std::to_string(f.index) + " of " + f.leg + ", " +
           f.where;
}

// Counter names: letters, digits and underscores.
std::string counterName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

void BM_WholeRun(benchmark::State& state) {
    FrameWatch watch;
    for (auto _ : state) {
        for (const Leg& leg : wholeRun()) {
            GameWindow game(leg.settings);
            if (!game.ok()) return state.SkipWithError("no accelerated window");
            watch.startLeg(leg.name);
            if (!game.play(leg.script, [&] { watch.frame(game.session()); }))
                return state.SkipWithError(("the run stopped in " + leg.name).c_str());
        }
    }
    auto slower = [](const FrameWatch::Frame& a, const FrameWatch::Frame& b) {
        return a.threadMs < b.threadMs;
    };
    std::vector<FrameWatch::Frame> later = watch.later();
    std::sort(later.rbegin(), later.rend(), slower);
    if (later.empty()) return state.SkipWithError("no frames");
    const auto& starts = watch.starts();
    const auto slowestStart = *std::max_element(starts.begin(), starts.end(), slower);
    double total = 0, wallSlowest = 0;
    int over = 0, overWall = 0;
    for (const auto& f : later) {
        total += f.threadMs;
        wallSlowest = std::max(wallSlowest, f.wallMs);
        over += f.threadMs > 16;
        overWall += f.wallMs > 16;
    }
    state.counters["frames"] = static_cast<double>(later.size());
    state.counters["mean_ms"] = total / static_cast<double>(later.size());
    state.counters["slowest_after_first_ms"] = later.front().threadMs;
    state.counters["slowest_after_first_wall_ms"] = wallSlowest;
    state.counters["frames_over_16ms"] = over;
    // The wall time rises with the machine's load: the renderer's threads share it.
    state.counters["frames_over_16ms_wall"] = overWall;
    state.counters["start_frame_ms"] = slowestStart.threadMs;
    for (const auto& [key, f] : watch.firstFrames())
        state.counters["first_" + counterName(key) + "_ms"] = f.threadMs;
    std::string label = "slowest after the start: ";
    for (size_t i = 0; i < 3 && i < later.size(); ++i)
        label += (i ? "; " : "") + describe(later[i]);
    state.SetLabel(label);
    if (std::getenv("WATTSOME_BENCH_FRAMES")) {
        for (const auto& f : watch.starts())
            std::fprintf(stderr, "start %s\n", describe(f).c_str());
        for (const auto& [key, f] : watch.firstFrames())
            std::fprintf(stderr, "first %s: %s\n", key.c_str(), describe(f).c_str());
        for (size_t i = 0; i < 20 && i < later.size(); ++i)
            std::fprintf(stderr, "slow %s\n", describe(later[i]).c_str());
    }
}
// The first launch and the returning players' clears above, one after the other; frames are
// counted from each leg's start (frame 0, the start itself, is reported on its own).
BENCHMARK(BM_WholeRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
