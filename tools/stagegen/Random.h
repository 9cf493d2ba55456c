#pragma once
// A small random generator of our own (SplitMix64), so a seed makes the same stages on every
// machine and every standard library.

#include <array>
#include <cstdint>

namespace stagegen {

namespace detail {

__extension__ typedef unsigned __int128 Wide;

constexpr int kSmallDivisor = 64;

// 2^128 / d rounded up, for each small d (0 for d = 1, whose remainders are all 0).
constexpr std::array<Wide, kSmallDivisor + 1> kInverses = [] {
    std::array<Wide, kSmallDivisor + 1> inverses{};
    for (int d = 1; d <= kSmallDivisor; ++d) inverses[d] = ~Wide{0} / static_cast<unsigned>(d) + 1;
    return inverses;
}();

// x % d by multiplications (Lemire, Kaser and Kurz, "Faster remainder by direct computation"):
// the fraction x / d kept in 128 bits, times d, leaves the remainder in the top bits. Exact for
// every 64-bit x, as 128 bits hold 64 bits of x and 6 of d.
inline std::uint64_t smallRemainder(std::uint64_t x, int d) {
    const Wide fraction = kInverses[d] * x;
    const Wide low = (static_cast<std::uint64_t>(fraction) * static_cast<Wide>(d)) >> 64;
    const Wide high = (fraction >> 64) * static_cast<unsigned>(d);
    return static_cast<std::uint64_t>((low + high) >> 64);
}

}  // namespace detail

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0..n-1; n must be positive. The generator draws millions of these with small n, where
    // multiplications are far cheaper than a division.
    int below(int n) {
        const std::uint64_t x = next();
        if (n <= detail::kSmallDivisor) return static_cast<int>(detail::smallRemainder(x, n));
        return static_cast<int>(x % static_cast<std::uint64_t>(n));
    }
    // lo..hi inclusive.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True with the given chance in 0..1.
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

  private:
    std::uint64_t state_;
};

// A seed for part `index` of the work seeded by `seed`.
inline std::uint64_t subSeed(std::uint64_t seed, std::uint64_t index) {
    return Random(seed ^ (index * 0xD1B54A32D192ED03ULL)).next();
}

}  // namespace stagegen
