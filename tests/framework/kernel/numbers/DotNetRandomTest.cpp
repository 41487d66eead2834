/*
 * Pins the generator to three known doubles for seed zero, checks that equal seeds give equal
 * draws, and checks that Next stays inside its half-open range.
 */
#include "framework/kernel/numbers/DotNetRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace GameFrame {
namespace {

TEST(DotNetRandom, MatchesTheRuntimesSequenceForSeedZero) {
    DotNetRandom random(0);
    EXPECT_DOUBLE_EQ(random.NextDouble(), 0.7262432699679598);
    EXPECT_DOUBLE_EQ(random.NextDouble(), 0.8173253595909687);
    EXPECT_DOUBLE_EQ(random.NextDouble(), 0.7680226893946634);
}

TEST(DotNetRandom, SameSeedSameDraws) {
    DotNetRandom a(-77);
    DotNetRandom b(-77);
    // The smallest int32 has no positive counterpart in 32 bits, so this seed would expose a plain
    // negation of the seed.
    DotNetRandom c(std::numeric_limits<int32_t>::min());
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Next(0, 1000), b.Next(0, 1000));
        const int64_t v = c.Next(0, 10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
}

TEST(DotNetRandom, StaysInsideWideRanges) {
    DotNetRandom random(5);
    const int64_t lo = std::numeric_limits<int32_t>::min();
    // One past the largest int32, since Next excludes its upper bound; the range then spans 2^32
    // values, more than 32 bits can count.
    const int64_t hi = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (int i = 0; i < 1000; ++i) {
        const int64_t v = random.Next(lo, hi);
        EXPECT_GE(v, lo);
        EXPECT_LT(v, hi);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(random.Next(4, 4), 4);
}

}  // namespace
}  // namespace GameFrame
