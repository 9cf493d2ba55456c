#include "engine/Services.h"

namespace eng {

// Both draws map the raw 32-bit output themselves instead of using the standard distributions,
// whose results differ between standard libraries: a seeded run must repeat everywhere.
int Random::nextInt(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    if (range > 0xFFFFFFFFull) return static_cast<int>(static_cast<int64_t>(lo) + gen_());
    // Rejection keeps every value equally likely.
    const uint64_t limit = (0x100000000ull / range) * range;
    uint64_t v;
    do {
        v = gen_();
    } while (v >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(v % range));
}

float Random::next01() {
    // 24 bits: exactly the float grid of [0, 1), and never 1.
    return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng
