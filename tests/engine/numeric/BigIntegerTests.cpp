/*
 * Checks an arbitrary-size integer: parsing and printing, arithmetic, comparison, conversion to
 * and from built-in types, powers, logarithms and hashing. Most tests run small tables or single
 * expressions and compare decimal text wherever a value does not fit a built-in type. Invalid
 * input is expected to give defined values rather than exceptions: bad text and division by zero
 * yield 0, and out-of-range conversions saturate or become infinite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/numeric/BigInteger.h"

namespace engine {
namespace {

struct ParseCase {
    const char* text;
    bool ok;
    const char* expected;
};

TEST(BigInteger, TryParseFollowsIntegerStyle) {
    // Outer whitespace, one leading sign and leading zeros are accepted. Inner spaces, separators,
    // fractions, exponents and hex prefixes are not, and "-0" prints without its sign.
    const ParseCase cases[] = {
        {"0", true, "0"},
        {"42", true, "42"},
        {"-42", true, "-42"},
        {"+42", true, "42"},
        {"  17 ", true, "17"},
        {"\t\r\n9\n", true, "9"},
        {"-0", true, "0"},
        {"000123", true, "123"},
        {"123456789012345678901234567890", true, "123456789012345678901234567890"},
        {"-98765432109876543210987654321", true, "-98765432109876543210987654321"},
        {"", false, "0"},
        {"   ", false, "0"},
        {"+", false, "0"},
        {"-", false, "0"},
        {"+-1", false, "0"},
        {"--1", false, "0"},
        {"1 2", false, "0"},
        {"12a", false, "0"},
        {"0x10", false, "0"},
        {"1.5", false, "0"},
        {"1e5", false, "0"},
        {"1,000", false, "0"},
        {"- 1", false, "0"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
        // Starts at a nonzero value so that a failed parse visibly overwrites it with 0.
        BigInteger out = 99;
        EXPECT_EQ(BigInteger::TryParse(c.text, out), c.ok);
        EXPECT_EQ(out.ToString(), c.expected);
        // Parse reports no failure: bad text gives the same 0 as a real zero, so callers who must
        // tell them apart need TryParse.
        EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.expected);
    }
}

struct DivisionCase {
    int64_t dividend;
    int64_t divisor;
    int64_t quotient;
    int64_t remainder;
};

TEST(BigInteger, DivisionTruncatesAndRemainderTakesDividendSign) {
    // Quotients round toward zero: -7 / 2 is -3, which leaves -7 - (-3 * 2) = -1. With a zero
    // divisor both results are 0, so quotient * divisor + remainder does not give back the
    // dividend there.
    const DivisionCase cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0},  {-6, 3, -2, 0},
        {1, 5, 0, 1}, {-1, 5, 0, -1},  {0, 5, 0, 0},   {7, 0, 0, 0},    {-7, 0, 0, 0},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend) + " / " + std::to_string(c.divisor));
        const BigInteger a = c.dividend;
        const BigInteger b = c.divisor;
        EXPECT_EQ(a / b, c.quotient);
        EXPECT_EQ(a % b, c.remainder);
        // The preset 123 shows that DivRem writes the remainder in each case, a zero divisor
        // included.
        BigInteger remainder = 123;
        EXPECT_EQ(BigInteger::DivRem(a, b, remainder), c.quotient);
        EXPECT_EQ(remainder, c.remainder);
    }
}

TEST(BigInteger, DivisionOfHugeValuesIsExact) {
    const BigInteger big = BigInteger::Parse("1000000000000000000000000000000000000007");
    // 10^20 is itself beyond 64 bits, so neither operand fits a machine word.
    const BigInteger ten20 = BigInteger::Pow(10, 20);
    EXPECT_EQ((big / ten20).ToString(), "10000000000000000000");
    EXPECT_EQ((big % ten20).ToString(), "7");
    EXPECT_EQ((-big % ten20).ToString(), "-7");
}

TEST(BigInteger, ConstructsFromDoubleTruncatingTowardZero) {
    EXPECT_EQ(BigInteger(2.9), 2);
    EXPECT_EQ(BigInteger(-2.9), -2);
    EXPECT_EQ(BigInteger(-0.5), 0);
    // 10^20 is exactly representable as a double, so each digit must match; NaN and the infinities
    // below have no integer value and become 0.
    EXPECT_EQ(BigInteger(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInteger(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(BigInteger(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(BigInteger(-std::numeric_limits<double>::infinity()), 0);
}

TEST(BigInteger, ConstructsFromEveryIntegerWidth) {
    EXPECT_EQ(BigInteger(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
    // The magnitude 2^63 does not fit in int64_t, so negating the value in its own type would
    // overflow.
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
}

TEST(BigInteger, ComparesAgainstPlainIntegersWithoutWrapping) {
    const BigInteger maxU64 = std::numeric_limits<uint64_t>::max();
    EXPECT_TRUE(maxU64 == std::numeric_limits<uint64_t>::max());
    // With built-in types, -1 would convert to the largest unsigned value and this comparison
    // would be false. The same goes for -1 < 0u below.
    EXPECT_TRUE(maxU64 > int64_t{-1});
    EXPECT_TRUE(BigInteger(-1) < 0u);
    EXPECT_TRUE(BigInteger(5) >= 5);
    EXPECT_TRUE(BigInteger(5) != 6);
    EXPECT_LT(BigInteger::Parse("-100000000000000000000"), BigInteger(std::numeric_limits<int64_t>::min()));
}

TEST(BigInteger, ArithmeticAndIncrements) {
    BigInteger a = 10;
    a += 5;
    a -= 3;
    // (10 + 5 - 3) * -4 = -48; the steps below all continue from this value.
    a *= -4;
    EXPECT_EQ(a, -48);
    EXPECT_EQ(-a, 48);
    EXPECT_EQ(a++, -48);
    EXPECT_EQ(a, -47);
    EXPECT_EQ(--a, -48);
    // -48 / 5 is -9.6 and truncates to -9, and -9 % 4 then leaves -1.
    a /= 5;
    EXPECT_EQ(a, -9);
    a %= 4;
    EXPECT_EQ(a, -1);
    a /= 0;
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(a.IsZero());
}

TEST(BigInteger, SignAbsMinMax) {
    EXPECT_EQ(BigInteger(-3).Sign(), -1);
    EXPECT_EQ(BigInteger(0).Sign(), 0);
    EXPECT_EQ(BigInteger(3).Sign(), 1);
    EXPECT_EQ(BigInteger::Abs(-3), 3);
    EXPECT_EQ(BigInteger::Min(-3, 2), -3);
    EXPECT_EQ(BigInteger::Max(-3, 2), 2);
}

TEST(BigInteger, PowCoversZeroNegativeAndLargeExponents) {
    EXPECT_EQ(BigInteger::Pow(7, 0), 1);
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    EXPECT_EQ(BigInteger::Pow(-2, 3), -8);
    EXPECT_EQ(BigInteger::Pow(-2, 4), 16);
    // 1/5 truncates to 0, as integer division would.
    EXPECT_EQ(BigInteger::Pow(5, -1), 0);
    EXPECT_EQ(BigInteger::Pow(10, 30).ToString(), "1" + std::string(30, '0'));
    EXPECT_EQ(BigInteger::Pow(2, 64).ToString(), "18446744073709551616");
}

TEST(BigInteger, ToInt64Saturates) {
    // These lie one step outside each end of the int64_t range. The false return marks the
    // overflow while out still receives the nearest limit.
    const BigInteger above = BigInteger(std::numeric_limits<int64_t>::max()) + 1;
    const BigInteger below = BigInteger(std::numeric_limits<int64_t>::min()) - 1;
    int64_t out = 0;
    EXPECT_FALSE(above.ToInt64(out));
    EXPECT_EQ(out, std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(below.ToInt64(out));
    EXPECT_EQ(out, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(BigInteger(-12345).ToInt64(out));
    EXPECT_EQ(out, -12345);
    // This overload clamps without telling the caller.
    EXPECT_EQ(above.ToInt64(), std::numeric_limits<int64_t>::max());
}

TEST(BigInteger, ToDoubleRoundsToNearest) {
    EXPECT_EQ(static_cast<double>(BigInteger(-12345)), -12345.0);
    // 2^53 + 1 is a tie between 2^53 and 2^53 + 2: ties go to even.
    EXPECT_EQ(static_cast<double>(BigInteger::Pow(2, 53) + 1), 9007199254740992.0);
    // 2^80 + 2^27 + 1 sits just above a tie, so it must round up.
    const BigInteger aboveTie = BigInteger::Pow(2, 80) + BigInteger::Pow(2, 27) + 1;
    // Doubles just above 2^80 are 2^28 apart, so 2^27 is exactly half a step and the extra 1 tips
    // the result up.
    EXPECT_EQ(static_cast<double>(aboveTie), std::ldexp(1.0, 80) + std::ldexp(1.0, 28));
    EXPECT_EQ(static_cast<double>(BigInteger::Parse("1" + std::string(30, '0'))), 1e30);
    // The largest double is about 1.8e308, so 10^400 becomes infinity and keeps its sign.
    EXPECT_EQ(static_cast<double>(BigInteger::Pow(10, 400)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(-BigInteger::Pow(10, 400)), -std::numeric_limits<double>::infinity());
}

TEST(BigInteger, LogMatchesStdLogOnLargeValues) {
    // 3 * 10^18 still fits in 64 bits and 3 * 10^19 does not, so 18 and 19 test both sides of that
    // boundary.
    for (int exponent : {1, 5, 18, 19, 40, 100, 300}) {
        SCOPED_TRACE(exponent);
        const BigInteger value = BigInteger::Pow(10, exponent) * 3;
        // log(3 * 10^n) = log 3 + n * log 10, which gives the expected value without converting
        // the big number.
        const double expected = std::log(3.0) + exponent * std::log(10.0);
        EXPECT_NEAR(BigInteger::Log(value), expected, 1e-12 * expected);
        EXPECT_NEAR(BigInteger::Log10(value), std::log10(3.0) + exponent, 1e-12 * exponent + 1e-12);
        EXPECT_NEAR(BigInteger::Log(value, 2.0), expected / std::log(2.0), 1e-11 * expected);
    }
    // Far beyond the double range the logarithm is still finite.
    EXPECT_NEAR(BigInteger::Log10(BigInteger::Pow(10, 5000)), 5000.0, 1e-9);
}

TEST(BigInteger, LogSpecialCasesFollowDotNet) {
    EXPECT_TRUE(std::isnan(BigInteger::Log(-1)));
    EXPECT_EQ(BigInteger::Log(0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigInteger::Log10(0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigInteger::Log(1), 0.0);
    EXPECT_TRUE(std::isnan(BigInteger::Log(10, 1.0)));
    EXPECT_TRUE(std::isnan(BigInteger::Log(10, 0.0)));
    // Bases 0 and infinity give NaN for 10, but the logarithm of 1 is 0 even there.
    EXPECT_EQ(BigInteger::Log(1, 0.0), 0.0);
    EXPECT_TRUE(std::isnan(BigInteger::Log(10, std::numeric_limits<double>::infinity())));
    EXPECT_EQ(BigInteger::Log(1, std::numeric_limits<double>::infinity()), 0.0);
}

TEST(BigInteger, HugeValuesRoundTripThroughText) {
    std::string digits;
    for (int i = 0; i < 500; ++i) digits += static_cast<char>('0' + (i * 7 + 3) % 10);
    // The first digit must not be 0, since ToString drops leading zeros and the text would no
    // longer match.
    digits[0] = '9';
    for (const std::string& text : {digits, "-" + digits}) {
        const BigInteger value = BigInteger::Parse(text);
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(BigInteger::Parse(value.ToString()), value);
        // The square has about 1000 digits and is positive, so dividing by a negative value must
        // also bring the sign back.
        EXPECT_EQ((value * value) / value, value);
    }
    std::ostringstream out;
    out << BigInteger::Parse("-123");
    EXPECT_EQ(out.str(), "-123");
}

TEST(BigInteger, EqualValuesHashEqually) {
    const BigInteger a = BigInteger::Pow(3, 100);
    // Going through text builds an equal value by a different path, and equal values must hash
    // alike to work as keys.
    const BigInteger b = BigInteger::Parse(a.ToString());
    EXPECT_EQ(std::hash<BigInteger>{}(a), std::hash<BigInteger>{}(b));
    // The magnitudes match, so this holds only if the sign takes part in the hash.
    EXPECT_NE(std::hash<BigInteger>{}(a), std::hash<BigInteger>{}(-a));
}

}  // namespace
}  // namespace engine
