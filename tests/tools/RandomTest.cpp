// The generator's random numbers decide every stage of the shipped set, so their remainders must
// be exactly the plain ones, for every draw and every small divisor.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tools/stagegen/Random.h"

namespace {

TEST(Random, SmallRemaindersAreExactlyThePlainOnes) {
    stagegen::Random draws(2026);
    constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
    for (int d = 1; d <= stagegen::detail::kSmallDivisor; ++d) {
        const std::uint64_t n = static_cast<std::uint64_t>(d);
        // The ends of the range and the numbers around multiples of d near them, then draws.
        std::vector<std::uint64_t> xs = {
            0, 1, kTop, kTop - 1, kTop - kTop % n, kTop - kTop % n - 1};
        for (std::uint64_t k = 1; k < 200; ++k) xs.insert(xs.end(), {k * n - 1, k * n, k * n + 1});
        for (int i = 0; i < 20000; ++i) xs.push_back(draws.next());
        for (std::uint64_t x : xs) {
            ASSERT_EQ(stagegen::detail::smallRemainder(x, d), x % n) << x << " % " << d;
        }
    }
}

TEST(Random, BelowAndBetweenStayInRange) {
    stagegen::Random draws(7);
    for (int n : {1, 2, 3, 4, 7, 41, 64, 65, 1000}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = draws.below(n);
            ASSERT_TRUE(v >= 0 && v < n) << v << " of " << n;
        }
    }
}

}  // namespace
