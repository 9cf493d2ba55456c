/*
 * Grades a folder, writes its chart and prints the table of figures, returning 2 for wrong
 * arguments and 1 when there is nothing to chart or the file cannot be written.
 */
#include <cstdio>

#include "tools/stagegen/Chart.h"
#include "tools/stagegen/Commands.h"
#include "tools/stagegen/StageFile.h"

namespace stagegen {

int commandChart(const Args& args) {
    if (args.size() != 2) {
        std::fputs("usage: stagegen chart DIR OUT.svg\n", stderr);
        return 2;
    }
    const auto points = gradeFolder(args[0]);
    // Stops before writing, so an existing chart is not replaced by an empty one.
    if (points.empty()) {
        std::fprintf(stderr, "stagegen chart: no stages under %s\n", args[0].c_str());
        return 1;
    }
    if (!writeText(args[1], difficultyChart(points))) {
        std::fprintf(stderr, "stagegen chart: cannot write %s\n", args[1].c_str());
        return 1;
    }
    std::printf("%zu stages charted into %s\n%s", points.size(), args[1].c_str(),
                figuresTable(points).c_str());
    return 0;
}

}  // namespace stagegen
