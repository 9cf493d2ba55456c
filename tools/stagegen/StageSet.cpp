#include "tools/stagegen/StageSet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "board/rules/Tutorial.h"
#include "tools/stagegen/Layout.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"
#include "tools/stagegen/SetRules.h"
#include "tools/stagegen/Tutorial.h"

namespace stagegen {

// Sections: the package table, one stage's options, the jobs, sorting a package.

namespace {

struct PackagePlan {
    double sideLo, sideHi;  // board side, grows through the package
    double bulbsLo, bulbsHi;
    double questionsLo, questionsHi;
    double powersLo, powersHi;
    int maxNumber;
    double doubles, loops;
    double targetLo, targetHi;  // wanted difficulty, before sorting
    int trialLo, trialHi;       // rounds of the longest trial, after the gentle opening
};

// Small boards with few bulbs first, then larger boards, more bulbs, "?" bulbs and, later,
// more than one power source, up to dense 9 x 9 boards. The deepest trial a stage asks for
// grows from package to package; from package 6 on a trial may need the connection rules.
constexpr PackagePlan kPlans[kPackages] = {
    {4.0, 6.0, 3, 8, 0.0, 1.5, 1, 1, 4, 0.30, 0.3, 3, 25, 0, 2},
    {5.0, 7.0, 7, 12, 0.0, 1.6, 1, 1, 5, 0.35, 0.3, 15, 60, 0, 2},
    {6.0, 7.4, 10, 16, 0.6, 2.4, 1, 2.2, 6, 0.35, 0.3, 40, 100, 2, 2},
    {7.0, 8.4, 14, 20, 1.0, 3.0, 1.6, 2.4, 6, 0.30, 0.25, 70, 150, 2, 3},
    {8.0, 9.0, 18, 24, 1.6, 3.6, 2, 2.6, 7, 0.25, 0.2, 100, 200, 3, 4},
    {9.0, 9.0, 22, 28, 2.0, 4.4, 2, 3.4, 8, 0.15, 0.15, 140, 260, 3, 5},
    {9.0, 9.0, 26, 32, 3.0, 5.4, 2.6, 3.6, 8, 0.10, 0.10, 200, 360, 4, 8},
};

constexpr double kSpecialLift = 0.3;  // stand-out stages take the board this far ahead
constexpr double kSpecialRise = 1.7;  // ...and aim this much harder
constexpr int kSpecialCandidates = 16;
constexpr int kCandidates = 10;
constexpr int kSeedsPerJob = 40;  // fresh seeds a job tries before it settles for less

double lerp(double lo, double hi, double t) {
    return lo + (hi - lo) * t;
}

bool isSpecial(int stage) {
    return stage % 20 == 0;
}

bool isFixed(int package, int stage) {
    return isSpecial(stage) || (package == 1 && (stage <= rules::kFirstQuestionStage ||
                                                 stage == rules::kFirstTwoPowerStage));
}

// One stage to make. Fixed stages (stand-outs, and the teaching stages of package 1) keep their
// number; the others are numbered after sorting.
struct Job {
    int package;
    int index;  // place in the package's job list, which seeds the stage
    int stage;  // the fixed stage number, or 0
    bool special;
    bool gentle;  // may be as easy as the previous package (one of the first ten)
    double t;
};

// Package 1 eases in after its hand-made stages: stage 5 is tiny, stage 6 shows the first bulbs
// numbered 3, stage 7 the first "?" bulb and stage 45 the first second power source, each of
// the captioned ones on few rows so the caption covers no cell.
void easeIn(int stage, GenerateOptions& o) {
    if (stage == 5) o.width = 4, o.height = 4, o.bulbs = 3, o.maxNumber = 2;
    if (stage == 6) o.width = 5, o.height = 2, o.bulbs = 4, o.maxNumber = 3, o.requireNumber = 3;
    if (stage == rules::kFirstQuestionStage)
        o.width = 5, o.height = 2, o.bulbs = 5, o.maxNumber = 3;
    if (stage == rules::kFirstTwoPowerStage) o.width = 7, o.height = 3, o.bulbs = 7;
    o.questions = stage == rules::kFirstQuestionStage ? 1 : 0;
    o.powers = stage == rules::kFirstTwoPowerStage ? 2 : 1;
    if (stage <= rules::kFirstQuestionStage) o.loops = 0.2;
}

}  // namespace

GenerateOptions stageOptions(int package, double t, bool special, std::uint64_t seed) {
    const PackagePlan& plan = kPlans[std::clamp(package, 1, kPackages) - 1];
    Random rng(seed);
    // Stand-out candidates use the board of a later stage and aim well above their neighbours.
    const double at = std::min(special ? t + kSpecialLift : t, 1.0);
    GenerateOptions o;
    const double side = lerp(plan.sideLo, plan.sideHi, at);
    // One side may come out a cell shorter, so the boards are not all squares.
    o.width = std::clamp(static_cast<int>(std::lround(side)) - (rng.chance(0.3) ? 1 : 0), 3, 9);
    o.height = std::clamp(static_cast<int>(std::lround(side)) - (rng.chance(0.3) ? 1 : 0), 3, 9);
    o.bulbs =
        static_cast<int>(std::lround(lerp(plan.bulbsLo, plan.bulbsHi, at))) + rng.between(-1, 1);
    o.bulbs = std::clamp(o.bulbs, 1, o.width * o.height / 2);
    o.questions = static_cast<int>(std::floor(lerp(plan.questionsLo, plan.questionsHi, at)));
    o.powers = static_cast<int>(std::floor(lerp(plan.powersLo, plan.powersHi, at)));
    o.maxNumber = plan.maxNumber;
    o.doubles = plan.doubles;
    o.loops = plan.loops;
    const double target = lerp(plan.targetLo, plan.targetHi, t);
    o.difficulty = std::llround(special ? kSpecialRise * target : target);
    o.candidates = special ? kSpecialCandidates : kCandidates;
    return o;
}

namespace {

std::vector<Job> packageJobs(int package) {
    const int first = package == 1 ? kTutorialStages + 1 : 1;
    std::vector<int> normal;
    std::vector<Job> jobs;
    for (int s = first; s <= kStagesPerPackage; ++s) {
        if (isFixed(package, s))
            jobs.push_back({package, 0, s, isSpecial(s), false, (s - 1) / 59.0});
        else
            normal.push_back(s);
    }
    for (size_t i = 0; i < normal.size(); ++i) {
        const bool gentle = package == 1 || static_cast<int>(i) < kGentleStages;
        jobs.push_back(
            {package, 0, 0, false, gentle, normal.size() > 1 ? i / (normal.size() - 1.0) : 0.0});
    }
    for (size_t i = 0; i < jobs.size(); ++i) jobs[i].index = static_cast<int>(i);
    return jobs;
}

// What a job's stage must be beyond unique: the package's trials, no search, above the previous
// package's median unless gentle, and a free caption on a captioned stage.
struct Demands {
    int trialLo = 0, trialHi = 0;
    bool connections = false;
    double above = -1;  // difficulty must exceed this
    bool caption = false;
};

Demands demandsOf(const Job& job, double previousMedian) {
    const PackagePlan& plan = kPlans[job.package - 1];
    Demands d;
    d.trialLo = job.gentle ? 0 : plan.trialLo;
    d.trialHi = plan.trialHi;
    d.connections = job.package >= kFirstConnectionTrialPackage;
    d.above = job.gentle ? -1 : previousMedian;
    d.caption = job.package == 1 && rules::captionRow(job.stage) >= 0;
    return d;
}

bool meets(const Demands& d, const rules::Stage& stage, const Grade& g) {
    if (g.searchNodes > 0 || g.longestTrial < d.trialLo || g.longestTrial > d.trialHi) return false;
    if (g.connectTrial && !d.connections) return false;
    if (static_cast<double>(g.difficulty) <= d.above) return false;
    return !d.caption || captionClear(stage.grid);
}

SetStage runJob(const Job& job, std::uint64_t seed, double previousMedian, int variant) {
    const std::uint64_t jobSeed = subSeed(
        seed, static_cast<std::uint64_t>(job.package * 1000 + job.index + variant * 100000));
    GenerateOptions o = stageOptions(job.package, job.t, job.special, jobSeed);
    if (job.package == 1) easeIn(job.stage, o);
    Demands demands = demandsOf(job, previousMedian);
    // Should a plan prove too tight, the trial it asks for is eased after a while, then fewer
    // hidden numbers and bulbs come next, down to one bulb and one power source on a 3 x 3
    // board, which always works.
    for (int retry = 0;; ++retry) {
        o.accept = [&demands](const rules::Stage& s, const Grade& g) {
            return meets(demands, s, g);
        };
        if (auto made = generate(o, subSeed(jobSeed, static_cast<std::uint64_t>(retry)))) {
            return {job.package, job.stage, made->stage, made->grade};
        }
        if (retry < kSeedsPerJob) continue;
        std::fprintf(stderr, "package %d: a plan too tight, trying with less\n", job.package);
        if (demands.trialLo > 0)
            --demands.trialLo;
        else if (o.questions > 0)
            --o.questions;
        else if (o.bulbs > 1)
            --o.bulbs;
        else
            o.powers = 1, o.width = std::max(o.width, 3), o.height = std::max(o.height, 3);
    }
}

// Stand-out stages, by their rank in the package's difficulty order (0 easiest, 1 hardest):
// stage 60 is the hardest of all, 40 and 20 harder than every stage around them.
constexpr std::pair<int, double> kStandOuts[] = {{60, 1.0}, {40, 0.93}, {20, 0.78}};

// Fixed stages keep their numbers; stand-outs are taken from the difficulty order by rank and
// the others fill the free numbers by rising difficulty (ties keep the order of the plan).
std::vector<SetStage> orderPackage(int package, std::vector<SetStage> made) {
    std::vector<SetStage> pool, placed(kStagesPerPackage + 1);
    std::vector<bool> taken(kStagesPerPackage + 1, false);
    for (SetStage& s : made) {
        if (s.stage > 0 && !isSpecial(s.stage))
            taken[s.stage] = true, placed[s.stage] = s;
        else
            pool.push_back(s);
    }
    std::stable_sort(pool.begin(), pool.end(), [](const SetStage& a, const SetStage& b) {
        return a.grade.difficulty < b.grade.difficulty;
    });
    for (auto [stage, rank] : kStandOuts) {
        const size_t at = static_cast<size_t>(std::lround(rank * (pool.size() - 1)));
        placed[stage] = pool[at];
        taken[stage] = true;
        pool.erase(pool.begin() + static_cast<long>(at));
    }
    std::vector<SetStage> ordered;
    size_t next = 0;
    for (int s = package == 1 ? kTutorialStages + 1 : 1; s <= kStagesPerPackage; ++s) {
        if (!taken[s]) placed[s] = pool[next++];
        placed[s].package = package;
        placed[s].stage = s;
        ordered.push_back(placed[s]);
    }
    return ordered;
}

// Runs every job of a package on the threads; the result does not depend on their number.
std::vector<SetStage> runPackage(const std::vector<Job>& jobs, std::uint64_t seed,
                                 double previousMedian, int threads,
                                 const std::function<void()>& finished) {
    std::vector<SetStage> made(jobs.size());
    std::atomic<size_t> nextJob{0};
    std::mutex report;
    auto worker = [&] {
        for (size_t i; (i = nextJob++) < jobs.size();) {
            made[i] = runJob(jobs[i], seed, previousMedian, 0);
            std::lock_guard<std::mutex> lock(report);
            finished();
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < std::max(1, threads); ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    return made;
}

// A stage whose layout an earlier one already has is made again from the next seeds, in job
// order, so the set stays the same for a seed.
void replaceRepeats(const std::vector<Job>& jobs, std::vector<SetStage>& made, std::uint64_t seed,
                    double previousMedian, std::set<std::string>& layouts) {
    for (size_t i = 0; i < jobs.size(); ++i) {
        for (int variant = 1; !layouts.insert(layoutKey(made[i].content.grid)).second; ++variant) {
            made[i] = runJob(jobs[i], seed, previousMedian, variant);
        }
    }
}

std::vector<SetEntry> entriesOf(const std::vector<SetStage>& stages) {
    std::vector<SetEntry> entries;
    for (const SetStage& s : stages) entries.push_back({s.package, s.stage, s.content, s.grade});
    return entries;
}

}  // namespace

std::vector<SetStage> generateSet(std::uint64_t seed, int threads, const Progress& progress,
                                  int packages) {
    packages = std::clamp(packages, 1, kPackages);
    std::vector<SetStage> set;
    std::set<std::string> layouts;
    for (int s = 1; s <= kTutorialStages; ++s) {
        const rules::Stage stage = *tutorialStage(s);
        set.push_back({1, s, stage, setGrade(stage.grid)});
        // Stages 1 and 2 share their cells on purpose; nothing else may.
        layouts.insert(layoutKey(stage.grid));
    }
    int total = 0, done = 0;
    for (int p = 1; p <= packages; ++p) total += static_cast<int>(packageJobs(p).size());
    std::mutex report;
    // Package by package: each must be harder than the median of the one before it.
    for (int p = 1; p <= packages; ++p) {
        const double previousMedian =
            p == 1 ? -1 : figuresOf(entriesOf(set), p - 1).medianDifficulty;
        const std::vector<Job> jobs = packageJobs(p);
        auto made = runPackage(jobs, seed, previousMedian, threads, [&] {
            if (progress) progress(++done, total);
        });
        replaceRepeats(jobs, made, seed, previousMedian, layouts);
        const auto ordered = orderPackage(p, made);
        set.insert(set.end(), ordered.begin(), ordered.end());
    }
    return set;
}

}  // namespace stagegen
