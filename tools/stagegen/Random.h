#pragma once
// A small random generator of our own (SplitMix64), so a seed makes the same stages on every
// machine and every standard library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace stagegen {

namespace detail {

using Remainder = std::uint64_t (*)(std::uint64_t);

// x % (D + 1) for each D, each with its divisor known to the compiler.
template <std::size_t... D>
constexpr std::array<Remainder, sizeof...(D)> remainders(std::index_sequence<D...>) {
    return {[](std::uint64_t x) { return x % (D + 1); }...};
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
    // 0..n-1; n must be positive. The generator draws millions of these with small n; a
    // remainder by a constant is a multiplication, far cheaper than a division.
    int below(int n) {
        const std::uint64_t x = next();
        static constexpr int kSmall = 64;
        static constexpr auto kRemainders = detail::remainders(std::make_index_sequence<kSmall>{});
        if (n <= kSmall) return static_cast<int>(kRemainders[n - 1](x));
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
