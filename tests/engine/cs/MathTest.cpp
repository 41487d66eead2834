/*
 * Pins exact results for the engine's numeric helpers, from rounding and float-to-integer
 * conversion to wrapping arithmetic and modulo. The larger tests loop over a local table, with
 * SCOPED_TRACE naming the failing input, and add single checks for other overloads and for NaN.
 * Conversions differ when a value does not fit: ConvertToInt32 clamps and reports it, while
 * TruncToInt32 and the float helpers return the minimum integer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/cs/Math.h"

namespace engine::cs {
namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
const double kNaN = std::nan("");

TEST(Math, RoundTakesHalvesToEven) {
    // The two modes differ only on an exact half whose even neighbour is nearer zero: 2.5 gives 2
    // or 3, but 3.5 gives 4 either way. The last row is 2^52 + 1, a size at which doubles have no
    // fraction bits left, so it must come back untouched.
    const struct {
        double value, even, away;
    } cases[] = {
        {2.5, 2, 3},
        {3.5, 4, 4},
        {-2.5, -2, -3},
        {-3.5, -4, -4},
        {0.5, 0, 1},
        {1.5, 2, 2},
        {2.4, 2, 2},
        {2.6, 3, 3},
        {-0.4, -0.0, -0.0},
        {1e300, 1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Round(c.value), c.even);
        EXPECT_EQ(Round(c.value, MidpointRounding::AwayFromZero), c.away);
    }
    // -0.0 == 0.0 holds, so the -0.4 row in the table cannot show whether the sign survives; the
    // sign bit has to be read.
    EXPECT_TRUE(std::signbit(Round(-0.4)));
    EXPECT_TRUE(std::isnan(Round(kNaN)));
    EXPECT_EQ(Round(2.5f), 2.0f);
}

TEST(Math, RoundToDigitsScalesTheDouble) {
    // The scaled product decides, not the decimal text: -1.25 * 10 is -12.5, a tie that goes to
    // the even -12, hence -1.2. Digit counts of -1 and 16 hand the value back unchanged.
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},                        // 2.675 * 100 is exactly 267.5, a tie taken to even
        {1.005, 2, 1.0},                         // 1.005 * 100 is 100.49999999999999
        {0.125, 2, 0.12},     {2.345, 2, 2.35},  // 234.50000000000003
        {0.285, 2, 0.28},                        // 28.499999999999996
        {1.455, 2, 1.46},     {1.5, 0, 2.0},          {2.5, 0, 2.0},          {-1.25, 1, -1.2},
        {3.14159, 4, 3.1416}, {123.456, -1, 123.456}, {123.456, 16, 123.456}, {1e17 + 0.5, 2, 1e17 + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Round(c.value, c.digits), c.expected);
    }
    // The product is below 100.5, so it is no tie and the midpoint mode changes nothing; 0.125 *
    // 100 is exactly 12.5 and does move, to 13.
    EXPECT_EQ(Round(1.005, 2, MidpointRounding::AwayFromZero), 1.0);
    EXPECT_EQ(Round(0.125, 2, MidpointRounding::AwayFromZero), 0.13);
}

TEST(Math, FloatToIntHelpersRoundThenCast) {
    // Halves go to even in the round column, so 1.5 and 2.5 both give 2. Values beyond int32 give
    // kIntMin in either direction, so 3e9 does not become the maximum.
    const struct {
        float value;
        int32_t round, floor, ceil;
    } cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {1.9f, 2, 1, 2},
        {-1.1f, -1, -2, -1},
        {3e9f, kIntMin, kIntMin, kIntMin},
        {-3e9f, kIntMin, kIntMin, kIntMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt(c.value), c.round);
        EXPECT_EQ(FloorToInt(c.value), c.floor);
        EXPECT_EQ(CeilToInt(c.value), c.ceil);
    }
    EXPECT_EQ(RoundToInt(std::nanf("")), kIntMin);
}

TEST(Math, ConvertToInt32RoundsToEvenAndClampsOutOfRange) {
    // The range is judged after rounding. 2147483647.5 ties to the even 2147483648, one too high,
    // so it clamps and fails; -2147483648.5 ties to the even -2147483648, which fits. NaN is near
    // neither bound and gives 0.
    const struct {
        double value;
        int32_t expected;
        bool ok;
    } cases[] = {
        {2.5, 2, true},
        {3.5, 4, true},
        {-2.5, -2, true},
        {2.4999, 2, true},
        {2147483647.4, kIntMax, true},
        {2147483647.5, kIntMax, false},
        {-2147483648.5, kIntMin, true},
        {-2147483648.6, kIntMin, false},
        {1e10, kIntMax, false},
        {-1e10, kIntMin, false},
        {kNaN, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting from the opposite of the expected flag exposes a call that returns without
        // writing ok.
        bool ok = !c.ok;
        EXPECT_EQ(ConvertToInt32(c.value, ok), c.expected);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(ConvertToInt32(c.value), c.expected);
    }
    bool ok = false;
    EXPECT_EQ(ConvertToInt64(4.5e15 + 0.5, ok), 4500000000000000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ConvertToInt64(1e19, ok), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(ok);
}

TEST(Math, TruncatingCastGivesMinValueWhenOutOfRange) {
    // The fraction is dropped before the range counts: 2147483647.9 becomes kIntMax and fits,
    // while 2147483648.0 does not and gives kIntMin.
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {3.9, 3},
        {-3.9, -3},
        {2147483647.9, kIntMax},
        {-2147483648.9, kIntMin},
        {2147483648.0, kIntMin},
        {-2147483649.0, kIntMin},
        {kNaN, kIntMin},
        {std::numeric_limits<double>::infinity(), kIntMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncToInt32(c.value), c.expected);
    }
    EXPECT_EQ(TruncToInt64(-7.9), -7);
    EXPECT_EQ(TruncToInt64(1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TruncToInt64(9.2e18), 9200000000000000000);
}

TEST(Math, ClampLerpAndInverseLerpAsMathf) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Clamp(2.0f, 3.0f, 1.0f), 3.0f);  // min is tested first
    EXPECT_EQ(Clamp(7, 0, 5), 5);
    EXPECT_EQ(Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Clamp(7.5, 0, 5), 5.0f);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    // A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_EQ(InverseLerp(5.0f, 5.0f, 3.0f), 0.0f);
}

TEST(Math, ApproximatelyUsesRelativeTolerance) {
    EXPECT_TRUE(Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    // Near zero a purely relative tolerance would shrink to nothing, so a small absolute one must
    // remain, wide enough for 1e-45 but not for 1e-40.
    EXPECT_TRUE(Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Approximately(0.0f, 1e-40f));
    EXPECT_FALSE(Approximately(0.1f + 0.2f, 0.31f));
}

TEST(Math, WrappingArithmeticIsTwosComplement) {
    EXPECT_EQ(WrapAdd(kIntMax, 1), kIntMin);
    EXPECT_EQ(WrapSub(kIntMin, 1), kIntMax);
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(kIntMax, 2), -2);
    EXPECT_EQ(WrapMul(-3, 7), -21);
    EXPECT_EQ(WrapNeg(kIntMin), kIntMin);
    EXPECT_EQ(WrapAdd(std::numeric_limits<int64_t>::max(), int64_t{1}), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(WrapMul(int64_t{1} << 62, int64_t{4}), 0);
    EXPECT_EQ(WrapSub(int64_t{0}, std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
}

TEST(Math, DivisionTruncatesAndSurvivesBadDivisors) {
    // Quotients truncate toward zero and the remainder takes the dividend's sign, so div * b + mod
    // gives a back: -3 * 2 + -1 = -7. The rows with ok false are the two divisions C++ leaves
    // undefined: by zero, and kIntMin / -1, whose quotient 2147483648 does not fit.
    const struct {
        int32_t a, b, div, mod;
        bool ok;
    } cases[] = {
        {7, 2, 3, 1, true},
        {-7, 2, -3, -1, true},
        {7, -2, -3, 1, true},
        {-7, -2, 3, -1, true},
        {7, 0, 0, 0, false},
        {kIntMin, -1, kIntMin, 0, false},
        {kIntMin, 1, kIntMin, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        bool ok = !c.ok;
        EXPECT_EQ(Div(c.a, c.b, ok), c.div);
        EXPECT_EQ(ok, c.ok);
        // Reset so that Mod has to write the flag itself and cannot pass on what Div left there.
        ok = !c.ok;
        EXPECT_EQ(Mod(c.a, c.b, ok), c.mod);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(Div(c.a, c.b), c.div);
        EXPECT_EQ(Mod(c.a, c.b), c.mod);
    }
    EXPECT_EQ(Div(int64_t{-9}, int64_t{4}), -2);
    EXPECT_EQ(Mod(int64_t{-9}, int64_t{4}), -1);
    EXPECT_EQ(Div(int64_t{9}, int64_t{0}), 0);
    EXPECT_EQ(Mod(std::numeric_limits<int64_t>::min(), int64_t{-1}), 0);
}

TEST(Math, FloatingModuloKeepsDividendSign) {
    EXPECT_EQ(FMod(5.5, 2.0), 1.5);
    EXPECT_EQ(FMod(-5.5, 2.0), -1.5);
    EXPECT_EQ(FMod(5.5, -2.0), 1.5);
    EXPECT_EQ(FMod(-1.0f, 3.0f), -1.0f);
    EXPECT_TRUE(std::isnan(FMod(1.0, 0.0)));
}

}  // namespace
}  // namespace engine::cs
