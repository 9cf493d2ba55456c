/*
 * Solves each file twice, once with every power source needing a wire and once without that rule,
 * grades it, and prints a line per file and a total. An unreadable file is counted and passed
 * over, so the others are still solved.
 */
#include <chrono>
#include <cstdio>

#include "board/rules/Stage.h"
#include "tools/stagegen/Commands.h"
#include "tools/stagegen/Grader.h"
#include "tools/stagegen/Solver.h"
#include "tools/stagegen/StageFile.h"

namespace stagegen {

namespace {

const char* verdict(int solutions) {
    return solutions == 0 ? "none" : solutions == 1 ? "unique" : "multiple";
}

}  // namespace

int commandSolve(const Args& args) {
    if (args.empty()) {
        std::fputs("usage: stagegen solve FILE...\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // `counts` is indexed by the number of solutions found, so that number must stay within 0 to
    // 2.
    int counts[3] = {0, 0, 0}, unreadable = 0, unwiredUnique = 0;
    for (const std::string& file : args) {
        const auto text = readText(file);
        if (!text) {
            std::printf("%s: cannot be read\n", file.c_str());
            ++unreadable;
            continue;
        }
        const rules::MapFile map = rules::parseMap(*text);
        const Puzzle puzzle(rules::stageOf(map).grid);
        // Looking for two solutions is enough to tell unique from multiple.
        const SolveResult result = solve(puzzle, 2);
        // The same stage for a player who does not know that every power source needs a wire.
        const Puzzle unwired(puzzle.grid(), PowerSources::MayStayUnwired);
        const SolveResult relaxed = solve(unwired, 2);
        // The grade is that of the unwired reading, while the printed nodes come from the first
        // solve.
        const Grade g = grade(unwired);
        ++counts[result.solutions];
        unwiredUnique += relaxed.solutions == 1;
        std::printf(
            "%s: %s, %s with power sources unwired (nodes %lld, difficulty %lld, "
            "longest trial %d, trial connections %s, trials %d, guesses %lld",
            file.c_str(), verdict(result.solutions), verdict(relaxed.solutions),
            static_cast<long long>(result.nodes), static_cast<long long>(g.difficulty),
            g.longestTrial, g.connectTrial ? "yes" : "no", g.trials,
            static_cast<long long>(g.searchNodes));
        if (!map.skipped.empty()) std::printf(", %zu records skipped", map.skipped.size());
        std::printf(")\n");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "total: %zu files, %d unique, %d multiple, %d none, %d unique with power sources "
        "unwired, %d unreadable in %.3f s\n",
        args.size(), counts[1], counts[2], counts[0], unwiredUnique, unreadable, seconds);
    // Only unreadable files make the status 1; a stage with no solution or several still gives 0.
    return unreadable ? 1 : 0;
}

}  // namespace stagegen
