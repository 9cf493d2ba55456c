/*
 * Generates the whole stage set in memory, writes each stage to its place under the output folder,
 * and prints the table of figures. Since writing starts only after the last stage is made,
 * stopping during generation leaves the folder untouched.
 */
#include <cstdio>
#include <thread>

#include "tools/stagegen/Commands.h"
#include "tools/stagegen/Options.h"
#include "tools/stagegen/SetRules.h"
#include "tools/stagegen/StageFile.h"
#include "tools/stagegen/StageSet.h"

namespace stagegen {

namespace {

constexpr std::uint64_t kShippedSeed = 20261223;  // the seed of the shipped set

// Copies the generated stages into the entry type that figuresTable takes, with the grades they
// already have.
void printSummary(const std::vector<SetStage>& set) {
    std::vector<SetEntry> entries;
    for (const SetStage& s : set) entries.push_back({s.package, s.stage, s.content, s.grade});
    std::fputs(figuresTable(entries).c_str(), stdout);
}

}  // namespace

int commandGenerateSet(const Args& args) {
    Options in(args);
    const auto out = in.text("--out");
    const auto seed = in.number("--seed");
    const auto threads = in.number("--threads");
    in.finish();
    if (!in.ok() || !out) {
        if (!in.ok()) std::fprintf(stderr, "stagegen generate-set: %s\n", in.error().c_str());
        std::fputs("usage: stagegen generate-set --out DIR [--seed N] [--threads T]\n", stderr);
        return 2;
    }
    // hardware_concurrency() may return 0 when the number is not known, hence at least one worker.
    const int workers = threads
                            ? static_cast<int>(*threads)
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto set = generateSet(
        seed ? static_cast<std::uint64_t>(*seed) : kShippedSeed, workers, [](int done, int total) {
            // Reports every tenth stage, and the last one even if the total is no multiple of ten.
            if (done % 10 == 0 || done == total) {
                std::fprintf(stderr, "generated %d/%d stages\n", done, total);
            }
        });
    for (const SetStage& s : set) {
        if (!writeText(stagePath(*out, s.package, s.stage),
                       rules::writeMap(rules::mapOf(s.content)))) {
            // The first failed write ends the command; stages written before it stay.
            std::fprintf(stderr, "stagegen generate-set: cannot write %s\n",
                         stagePath(*out, s.package, s.stage).string().c_str());
            return 1;
        }
    }
    printSummary(set);
    return 0;
}

}  // namespace stagegen
