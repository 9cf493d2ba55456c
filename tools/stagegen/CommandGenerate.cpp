#include <cstdio>
#include <fstream>

#include "tools/stagegen/Commands.h"
#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Options.h"

namespace stagegen {

namespace {

const char* const kUsage =
    "usage: stagegen generate --seed N --size WxH --bulbs K [--question Q] [--powers P]\n"
    "                         [--difficulty D] [--max-number M] [-o FILE]\n";

bool readOptions(Options& in, GenerateOptions& o, std::uint64_t& seed, std::string& out) {
    const auto s = in.number("--seed");
    const auto size = in.size("--size");
    const auto bulbs = in.number("--bulbs");
    if (s) seed = static_cast<std::uint64_t>(*s);
    if (size) o.width = size->first, o.height = size->second;
    if (bulbs) o.bulbs = static_cast<int>(*bulbs);
    if (auto q = in.number("--question")) o.questions = static_cast<int>(*q);
    if (auto p = in.number("--powers")) o.powers = static_cast<int>(*p);
    if (auto d = in.number("--difficulty")) o.difficulty = *d;
    if (auto m = in.number("--max-number")) o.maxNumber = static_cast<int>(*m);
    if (auto f = in.text("-o")) out = *f;
    in.finish();
    return in.ok() && s && size && bulbs;
}

}  // namespace

int commandGenerate(const Args& args) {
    Options in(args);
    GenerateOptions o;
    std::uint64_t seed = 0;
    std::string out;
    if (!readOptions(in, o, seed, out)) {
        if (!in.ok()) std::fprintf(stderr, "stagegen generate: %s\n", in.error().c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
    const auto made = generate(o, seed);
    if (!made) {
        std::fprintf(stderr, "stagegen generate: no stage with a unique solution found\n");
        return 1;
    }
    const std::string text = rules::writeMap(rules::mapOf(made->stage));
    if (out.empty()) {
        std::fputs(text.c_str(), stdout);
    } else {
        std::ofstream file(out, std::ios::binary);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "stagegen generate: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "difficulty %lld after %d boards\n",
                 static_cast<long long>(made->grade.difficulty), made->tried);
    return 0;
}

}  // namespace stagegen
