/*
 * Checks a whole stage set against rules that no single stage can show, and works out the figures
 * per package behind them. checkSet runs four checks over the same entries, and each appends its
 * faults to one shared list. The difficulty and trial checks take their medians from figuresOf,
 * which the Markdown table uses too, so table and checks agree. Grades are read from the entries,
 * not worked out here, so they must be filled in beforehand, in the manner of setGrade. The
 * entries must also come in playing order, as the teaching check goes through them once and
 * remembers what has been taught.
 */
#include "tools/stagegen/SetRules.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "board/rules/Tutorial.h"
#include "tools/stagegen/Layout.h"
#include "tools/stagegen/Puzzle.h"

namespace stagegen {

// Sections: figures, repeats, difficulty, teaching order.

namespace {

// Packages are numbered from 1 to this.
constexpr int kPackages = 7;

std::string idOf(int package, int stage) {
    return std::to_string(package) + "/" + std::to_string(stage);
}

// Drops trailing zeros, so a median of 4 reads "4" and one of 2.5 reads "2.5".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

int countKind(const rules::Grid& grid, bool (*wanted)(int kind)) {
    int n = 0;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) n += wanted(grid.kind[x][y]);
    }
    return n;
}

// A range test, so it rests on the order of the cell kinds: a kind placed between these two counts
// as a bulb.
bool isBulb(int kind) {
    return kind >= rules::CELL_BULB && kind <= rules::CELL_QUESTION_ON;
}
bool isQuestion(int kind) {
    return kind == rules::CELL_QUESTION || kind == rules::CELL_QUESTION_ON;
}
bool isPower(int kind) {
    return kind == rules::CELL_POWER;
}

// The pointers lead into `set`, so they hold only while it lives and is not resized.
std::vector<const SetEntry*> packageOf(const std::vector<SetEntry>& set, int package) {
    std::vector<const SetEntry*> out;
    for (const SetEntry& e : set) {
        if (e.package == package) out.push_back(&e);
    }
    return out;
}

void checkRepeats(const std::vector<SetEntry>& set, std::vector<SetFault>& faults) {
    std::map<std::string, const SetEntry*> seen;
    for (const SetEntry& e : set) {
        // emplace keeps the entry already there, so a third copy is also reported against the
        // first, not the second.
        const auto [at, fresh] = seen.emplace(layoutKey(e.content.grid), &e);
        if (fresh) continue;
        const SetEntry& first = *at->second;
        const bool tutorialPair =
            first.package == 1 && first.stage == 1 && e.package == 1 && e.stage == 2;
        if (tutorialPair) continue;
        faults.push_back({e.package, e.stage,
                          "the same layout as stage " + idOf(first.package, first.stage) +
                              ", turned, mirrored or shifted"});
    }
}

void checkRisingDifficulty(const std::vector<SetEntry>& set, std::vector<SetFault>& faults) {
    for (int p = 2; p <= kPackages; ++p) {
        const double before = figuresOf(set, p - 1).medianDifficulty;
        for (const SetEntry* e : packageOf(set, p)) {
            // An equal difficulty is a fault too: with a median of 120, stage 11 fails at 120 and
            // passes at 121.
            if (e->stage <= kGentleStages || e->grade.difficulty > before) continue;
            faults.push_back({p, e->stage,
                              "difficulty " + std::to_string(e->grade.difficulty) +
                                  " is not above package " + std::to_string(p - 1) + "'s median " +
                                  number(before)});
        }
    }
}

void checkTrials(const std::vector<SetEntry>& set, std::vector<SetFault>& faults) {
    for (const SetEntry& e : set) {
        if (e.grade.searchNodes > 0 || !e.grade.solvable) {
            faults.push_back({e.package, e.stage, "deductions and trials do not settle it"});
        }
        if (e.grade.connectTrial && e.package < kFirstConnectionTrialPackage) {
            faults.push_back({e.package, e.stage,
                              "a trial needs the connection rules, which come only from package " +
                                  std::to_string(kFirstConnectionTrialPackage)});
        }
    }
    // A package without stages is passed over, so an unfinished set can be checked as well.
    for (int p = kFirstConnectionTrialPackage; p <= kPackages; ++p) {
        if (!packageOf(set, p).empty() && figuresOf(set, p).connectionTrials == 0) {
            faults.push_back(
                {0, 0,
                 "package " + std::to_string(p) + " has no trial that needs the connection rules"});
        }
    }
    if (packageOf(set, kDeepTrialPackage).empty()) return;
    const double deep = figuresOf(set, kDeepTrialPackage).medianLongestTrial;
    const double shallow = figuresOf(set, kShallowTrialPackage).medianLongestTrial;
    // Both bounds must hold: a shallow median of 2.5 asks for 5, while one of 1 still asks for 4.
    // The message names the larger of the two.
    if (deep < kDeepTrialMedian || deep < 2 * shallow) {
        faults.push_back({0, 0,
                          "package " + std::to_string(kDeepTrialPackage) +
                              "'s median longest trial " + number(deep) + " is below " +
                              number(std::max<double>(kDeepTrialMedian, 2 * shallow))});
    }
}

void checkTeachingOrder(const std::vector<SetEntry>& set, std::vector<SetFault>& faults) {
    bool questionTaught = false, powersTaught = false;
    for (const SetEntry& e : set) {
        const bool taughtHere = e.package == 1;
        // Set before the tests below, so the teaching stage may itself hold what it introduces.
        if (taughtHere && e.stage == rules::kFirstQuestionStage) questionTaught = true;
        if (taughtHere && e.stage == rules::kFirstTwoPowerStage) powersTaught = true;
        const int questions = countKind(e.content.grid, isQuestion);
        const int powers = countKind(e.content.grid, isPower);
        if (questions > 0 && !questionTaught) {
            faults.push_back({e.package, e.stage, "a \"?\" bulb before the stage that shows one"});
        }
        if (powers > 1 && !powersTaught) {
            faults.push_back(
                {e.package, e.stage, "two power sources before the stage that shows them"});
        }
        if (taughtHere && e.stage == rules::kFirstQuestionStage && questions == 0) {
            faults.push_back({e.package, e.stage, "the \"?\" caption's stage has no \"?\" bulb"});
        }
        if (taughtHere && e.stage == rules::kFirstTwoPowerStage && powers < 2) {
            faults.push_back(
                {e.package, e.stage, "the two power sources' caption's stage has one"});
        }
        if (taughtHere && rules::captionRow(e.stage) >= 0 && !captionClear(e.content.grid)) {
            faults.push_back({e.package, e.stage, "the teaching caption would cover cells"});
        }
    }
}

}  // namespace

// Takes a copy because it sorts. An even count gives the mean of the middle two: 1, 3, 4, 10 gives
// 3.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Uses the same power rule as repairUnique, so grade and uniqueness speak of the same puzzle.
Grade setGrade(const rules::Grid& grid) {
    return grade(Puzzle(grid, PowerSources::MayStayUnwired));
}

PackageFigures figuresOf(const std::vector<SetEntry>& set, int package) {
    std::vector<double> bulbs, trials, difficulty;
    PackageFigures f;
    const auto stages = packageOf(set, package);
    for (const SetEntry* e : stages) {
        bulbs.push_back(countKind(e->content.grid, isBulb));
        trials.push_back(e->grade.longestTrial);
        difficulty.push_back(static_cast<double>(e->grade.difficulty));
        // The shares first gather counts of stages and are divided by the package's size below.
        f.questionShare += countKind(e->content.grid, isQuestion) > 0;
        f.trialShare += e->grade.trials > 0;
        f.connectionTrials += e->grade.connectTrial;
    }
    // Without stages all figures stay 0; dividing would make the shares NaN.
    if (stages.empty()) return f;
    f.questionShare /= static_cast<double>(stages.size());
    f.trialShare /= static_cast<double>(stages.size());
    f.medianBulbs = median(bulbs);
    f.medianLongestTrial = median(trials);
    f.medianDifficulty = median(difficulty);
    return f;
}

std::string figuresTable(const std::vector<SetEntry>& set) {
    std::string table =
        "| package | median bulbs | with \"?\" | needing a trial | median longest trial | "
        "trials needing connections | median difficulty |\n"
        "|---|---|---|---|---|---|---|\n";
    // Each row must keep the header's seven columns in order. Shares are printed as whole
    // percentages, 0.25 as "25 %".
    for (int p = 1; p <= kPackages; ++p) {
        const PackageFigures f = figuresOf(set, p);
        char row[256];
        std::snprintf(row, sizeof row, "| %d | %g | %.0f %% | %.0f %% | %g | %d | %g |\n", p,
                      f.medianBulbs, 100 * f.questionShare, 100 * f.trialShare,
                      f.medianLongestTrial, f.connectionTrials, f.medianDifficulty);
        table += row;
    }
    return table;
}

// Faults come grouped by rule, not by stage; an empty list means that no rule is broken.
std::vector<SetFault> checkSet(const std::vector<SetEntry>& set) {
    std::vector<SetFault> faults;
    checkRepeats(set, faults);
    checkRisingDifficulty(set, faults);
    checkTrials(set, faults);
    checkTeachingOrder(set, faults);
    return faults;
}

}  // namespace stagegen
