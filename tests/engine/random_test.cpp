/*
 * Checks the bounds of the random numbers, and that two generators with equal seeds stay in step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Services.h"

namespace {

TEST(RandomTest, IntegersCoverTheWholeInclusiveRange) {
    eng::Random r;
    r.seed(7);
    std::set<int> seen;
    // With six possible values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        int v = r.nextInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.nextInt(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // This range has 2^32 values, more than an int can count, so the width must be computed in
        // a wider or unsigned type.
        int v = r.nextInt(INT_MIN, INT_MAX);
        (void)v;
        float f = r.next01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}

TEST(RandomTest, TheSameSeedGivesTheSameRun) {
    eng::Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.nextInt(0, 1000), b.nextInt(0, 1000));
        ASSERT_EQ(a.nextMinus1To1(), b.nextMinus1To1());
    }
}

}  // namespace
