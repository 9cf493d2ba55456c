/*
 * Picks the command named by the first argument and passes the remaining ones to its function,
 * whose result becomes the exit status. Calls without a command or with an unknown one print the
 * usage to stderr and return 2.
 */
#include "tools/stagegen/Commands.h"

#include <cstdio>
#include <cstring>

namespace stagegen {

namespace {

const char* const kUsage =
    "usage: stagegen COMMAND ...\n"
    "  solve FILE...                   solve stage files: unique, multiple or none, with power\n"
    "                                  sources wired and unwired, and grade them\n"
    "  check DIR                       check every stage under DIR as shipped stages, and a\n"
    "                                  whole set's promises\n"
    "  generate --seed N --size WxH --bulbs K [--question Q] [--powers P]\n"
    "           [--difficulty D] [-o FILE]\n"
    "                                  make one stage with a unique solution\n"
    "  generate --count C --seed N ... -o DIR [--threads T]\n"
    "                                  make C stages (seeds N..N+C-1) as DIR/1.map..DIR/C.map\n"
    "  generate-set --out DIR [--seed N] [--threads T]\n"
    "                                  make the whole 7 x 60 stage set\n"
    "  chart DIR OUT.svg               draw the difficulty of the set under DIR\n";

}  // namespace

int runCommand(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // The program and command names are left out: "stagegen chart A B" gives {A, B}. The test
    // above makes sure that argv + 2 is not past argv + argc.
    const Args args(argv + 2, argv + argc);
    if (command == "solve") return commandSolve(args);
    if (command == "check") return commandCheck(args);
    if (command == "generate") return commandGenerate(args);
    if (command == "generate-set") return commandGenerateSet(args);
    if (command == "chart") return commandChart(args);
    // Help that was asked for is a success, so it goes to standard output with status 0.
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "stagegen: unknown command '%s'\n%s", command.c_str(), kUsage);
    return 2;
}

}  // namespace stagegen
