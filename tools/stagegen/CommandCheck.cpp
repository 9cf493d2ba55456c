/*
 * Prints each fault of a folder and turns the report into an exit status: 0 only when stages were
 * found and none has a fault, 2 for wrong arguments.
 */
#include <cstdio>

#include "tools/stagegen/Checker.h"
#include "tools/stagegen/Commands.h"

namespace stagegen {

int commandCheck(const Args& args) {
    if (args.size() != 1) {
        std::fputs("usage: stagegen check DIR\n", stderr);
        return 2;
    }
    const FolderReport report = checkFolder(args[0]);
    for (const Fault& fault : report.faults) std::printf("%s\n", describe(fault).c_str());
    if (!report.faults.empty()) {
        std::printf("check failed: %zu faults in %d stages\n", report.faults.size(), report.stages);
        return 1;
    }
    // A folder without map files can have no faults at all, so it needs its own test or it would
    // pass.
    if (report.stages == 0) {
        std::printf("check failed: no .map files under %s\n", args[0].c_str());
        return 1;
    }
    std::printf(
        "check passed: %d stages, each with exactly one solution, also with power sources "
        "unwired\n",
        report.stages);
    return 0;
}

}  // namespace stagegen
