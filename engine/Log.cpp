#include <atomic>
#include <cstdio>

#include "engine/Services.h"

namespace eng {

namespace {
std::atomic<bool> g_logEnabled{true};
}

void log(std::string_view line) {
    if (!g_logEnabled) return;
    // One write per line so lines from a crash-time flush do not interleave with others.
    std::string out(line);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
}

void setLogEnabled(bool enabled) {
    g_logEnabled = enabled;
}

}  // namespace eng
