/*
 * Makes stages from seeds and writes them as map text, either one stage to a file or standard
 * output, or a numbered run into a folder. The options are read into one Request, whose count
 * chooses between the two ways; both go through makeText, so a seed and options give the same text
 * either way. In a run, threads share nothing but the read-only Request, a counter that hands out
 * stage numbers and a flag that stops them all after a failure.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tools/stagegen/Commands.h"
#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Options.h"

namespace stagegen {

namespace {

const char* const kUsage =
    "usage: stagegen generate --seed N --size WxH --bulbs K [--question Q] [--powers P]\n"
    "                         [--difficulty D] [--max-number M] [-o FILE]\n"
    "       stagegen generate --count C --seed N ... -o DIR [--threads T]\n"
    "                         (C stages, seeds N to N+C-1, written as DIR/1.map to DIR/C.map;\n"
    "                         the files do not depend on T)\n";

struct Request {
    GenerateOptions options;
    std::uint64_t seed = 0;
    std::int64_t count = 0;  // 0: one stage, to -o FILE or standard output
    int threads = 1;
    std::string out;
};

// Fills the request as far as it can and returns whether it is usable. Seed, size and bulbs are
// required; options not given keep their defaults. finish() comes after the last lookup and before
// ok() is asked.
bool readOptions(Options& in, Request& r) {
    GenerateOptions& o = r.options;
    const auto s = in.number("--seed");
    const auto size = in.size("--size");
    const auto bulbs = in.number("--bulbs");
    if (s) r.seed = static_cast<std::uint64_t>(*s);
    if (size) o.width = size->first, o.height = size->second;
    if (bulbs) o.bulbs = static_cast<int>(*bulbs);
    if (auto q = in.number("--question")) o.questions = static_cast<int>(*q);
    if (auto p = in.number("--powers")) o.powers = static_cast<int>(*p);
    if (auto d = in.number("--difficulty")) o.difficulty = *d;
    if (auto m = in.number("--max-number")) o.maxNumber = static_cast<int>(*m);
    const auto count = in.number("--count");
    if (count) r.count = *count;
    const auto threads = in.number("--threads");
    // Clamped while still 64 bits wide, so a huge number cannot wrap when it is narrowed to int.
    if (threads) r.threads = static_cast<int>(std::clamp<std::int64_t>(*threads, 1, 256));
    if (auto f = in.text("-o")) r.out = *f;
    in.finish();
    // Many stages need a folder to go to; threads only share out many stages.
    const bool countFits = !count || (*count >= 1 && !r.out.empty());
    // Tests the number as given, not the clamped one, so "--threads 0" is refused although
    // r.threads became 1. Likewise "--count 0" is refused above; a count of 0 in the request only
    // means that the option was absent.
    const bool threadsFit = !threads || (count && *threads >= 1);
    return in.ok() && s && size && bulbs && countFits && threadsFit;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Flushing before the test brings out errors that buffering would hide until the file closes.
    // A file that could not be opened gives false here as well.
    return static_cast<bool>(file.flush());
}

// Returns nothing when the generator finds no stage. `made` may be null; otherwise it receives a
// copy with the grade and the number of boards tried.
std::optional<std::string> makeText(const GenerateOptions& o, std::uint64_t seed, Generated* made) {
    auto stage = generate(o, seed);
    if (!stage) return std::nullopt;
    if (made) *made = *stage;
    return rules::writeMap(rules::mapOf(stage->stage));
}

int generateOne(const Request& r) {
    Generated made;
    const auto text = makeText(r.options, r.seed, &made);
    if (!text) {
        std::fprintf(stderr, "stagegen generate: no stage with a unique solution found\n");
        return 1;
    }
    if (r.out.empty()) {
        std::fputs(text->c_str(), stdout);
    } else if (!writeText(r.out, *text)) {
        std::fprintf(stderr, "stagegen generate: cannot write %s\n", r.out.c_str());
        return 1;
    }
    // Goes to stderr so that standard output carries the map text alone and can be redirected to a
    // file.
    std::fprintf(stderr, "difficulty %lld after %d boards\n",
                 static_cast<long long>(made.grade.difficulty), made.tried);
    return 0;
}

// Makes and writes stage `i` of a run; false once it cannot, with the reason on stderr.
bool makeStage(const Request& r, std::int64_t i) {
    namespace fs = std::filesystem;
    // Stage numbers start at 1 and the first uses the seed as given: with seed 100, stage 3 is
    // made from 102.
    const std::uint64_t seed = r.seed + static_cast<std::uint64_t>(i - 1);
    const auto text = makeText(r.options, seed, nullptr);
    if (!text) {
        std::fprintf(stderr,
                     "stagegen generate: stage %lld (seed %llu): no stage with a "
                     "unique solution found\n",
                     static_cast<long long>(i), static_cast<unsigned long long>(seed));
        return false;
    }
    const std::string path = (fs::path(r.out) / (std::to_string(i) + ".map")).string();
    if (!writeText(path, *text)) {
        std::fprintf(stderr, "stagegen generate: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Many stages in one run: the set's tools and benchmarks pay for one process, not one a stage.
// Each stage depends only on its seed, so threads taking the next stage in turn write the same
// files as one thread; the first stage that fails stops every thread from taking more.
int generateMany(const Request& r) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(r.out, ec);
    // The result of creating the folder is not looked at; what counts is that a folder is there
    // now, whether new or old.
    if (!fs::is_directory(r.out, ec)) {
        std::fprintf(stderr, "stagegen generate: cannot make the folder %s\n", r.out.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // Each `next++` hands out a different number, so no two threads make the same stage or write
    // the same file.
    std::atomic<std::int64_t> next{1};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        // The flag is tested before a number is taken. A stage already under way in another thread
        // is still finished and written, so a failed run can leave files behind.
        for (std::int64_t i; !failed && (i = next++) <= r.count;) {
            if (!makeStage(r, i)) failed = true;
        }
    };
    std::vector<std::thread> pool;
    // There are never more threads than stages: 8 threads for 3 stages become 3, two in the pool
    // and the calling thread itself.
    const int threads = static_cast<int>(std::min<std::int64_t>(r.threads, r.count));
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // The workers refer to local variables of this function, so all must end before it returns,
    // and `failed` is final only after this.
    for (auto& t : pool) t.join();
    if (failed) return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%lld stages in %.3f s (%.0f a second)\n", static_cast<long long>(r.count),
                 seconds, seconds > 0 ? static_cast<double>(r.count) / seconds : 0.0);
    return 0;
}

}  // namespace

int commandGenerate(const Args& args) {
    Options in(args);
    Request r;
    if (!readOptions(in, r)) {
        // Only errors found by the option reader have a message; a missing or unfitting option
        // shows just the usage.
        if (!in.ok()) std::fprintf(stderr, "stagegen generate: %s\n", in.error().c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
    return r.count > 0 ? generateMany(r) : generateOne(r);
}

}  // namespace stagegen
