/*
 * Checks which texts the number and bool parsers accept and what they leave in the output. The
 * TryParse tests hand a list of cases and a parser function to ExpectParses, which compares both
 * the returned flag and the written value. A failed parse must still write zero or false. The last
 * test covers the wrappers that return the value directly, some of them with an ok flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/cs/Parse.h"

namespace engine::cs {
namespace {

// T has to be named at the call, as in ExpectParses<int32_t>, because a nested braced list gives
// the compiler nothing to deduce it from.
template <class T>
struct Case {
    std::string text;
    bool ok;
    T value;
};

template <class T, class Parser>
void ExpectParses(std::initializer_list<Case<T>> cases, Parser parse) {
    for (const Case<T>& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        // Seeded with something other than zero (true for bool), so a parser that fails without
        // writing its output is caught by the final comparison.
        T value = T(123);
        EXPECT_EQ(parse(c.text, value), c.ok);
        if constexpr (std::is_floating_point_v<T>) {
            // NaN is unequal even to itself, so the comparison at the end of the loop would fail
            // for a correct result.
            if (std::isnan(c.value)) {
                EXPECT_TRUE(std::isnan(value));
                continue;
            }
            // Tells "-0" and "-1e-400", which must keep their sign, from plain zero; == treats
            // both zeros as the same.
            EXPECT_EQ(std::signbit(value), std::signbit(c.value));
        }
        EXPECT_EQ(value, c.value);
    }
}

// The explicit length keeps the NUL as a second character; built from the literal alone, the
// string would end at "5".
const std::string kTrailingNul("5\0", 2);

TEST(Parse, IntAcceptsSignAndSurroundingWhiteSpaceOnly) {
    // White space is allowed around the number but not inside it, so " -42 " passes and "- 5"
    // fails. A trailing NUL is tolerated as well, and leading zeros do not mean octal.
    ExpectParses<int32_t>({{"42", true, 42},
                           {" -42 ", true, -42},
                           {"+7", true, 7},
                           {"\t12\n", true, 12},
                           {"007", true, 7},
                           {"-0", true, 0},
                           {kTrailingNul, true, 5},
                           {"", false, 0},
                           {"   ", false, 0},
                           {"+", false, 0},
                           {"-", false, 0},
                           {"4.0", false, 0},
                           {"1,000", false, 0},
                           {"0x1A", false, 0},
                           {"1e3", false, 0},
                           {"- 5", false, 0},
                           {"5 5", false, 0},
                           {"--5", false, 0}},
                          TryParseInt);
}

TEST(Parse, IntFailsOnOverflow) {
    // Overflow depends on the value, not on the digit count: 22 characters with leading zeros
    // still give 2147483647, while 2147483648 is one too many and gives 0.
    ExpectParses<int32_t>({{"2147483647", true, 2147483647},
                           {"-2147483648", true, std::numeric_limits<int32_t>::min()},
                           {"2147483648", false, 0},
                           {"-2147483649", false, 0},
                           {"99999999999999999999", false, 0},
                           {"0000000000002147483647", true, 2147483647}},
                          TryParseInt);
    ExpectParses<int64_t>({{"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
                           {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
                           {"9223372036854775808", false, 0},
                           {" 2147483648 ", true, 2147483648LL}},
                          TryParseLong);
}

TEST(Parse, DoubleAcceptsFractionExponentAndThousands) {
    const double inf = std::numeric_limits<double>::infinity();
    // Commas are accepted after a digit of the whole part, even at its end ("5,"), but not in
    // front (",5") or after the point ("1.5,0"). An exponent mark needs digits behind it. The two
    // range errors differ: too small succeeds with a signed zero, too large fails.
    ExpectParses<double>({{"3.14", true, 3.14},
                          {" -2.5e3 ", true, -2500.0},
                          {"1.5E+2", true, 150.0},
                          {"+.5e-2", true, 0.005},
                          {"1,234.5", true, 1234.5},
                          {"5,", true, 5.0},
                          {".5", true, 0.5},
                          {"5.", true, 5.0},
                          {"-0", true, -0.0},
                          {"0.1", true, 0.1},
                          {"Infinity", true, inf},
                          {"-infinity", true, -inf},
                          {"NaN", true, std::nan("")},
                          {"1e-400", true, 0.0},
                          {"-1e-400", true, -0.0},
                          {"1e400", false, 0.0},
                          {"-1e400", false, 0.0},
                          {".", false, 0.0},
                          {"", false, 0.0},
                          {"1e", false, 0.0},
                          {"1e+", false, 0.0},
                          {"e5", false, 0.0},
                          {",5", false, 0.0},
                          {"1.2.3", false, 0.0},
                          {"1.5,0", false, 0.0},
                          {"0x10", false, 0.0},
                          {"1_000", false, 0.0},
                          {"1 e5", false, 0.0}},
                         TryParseDouble);
}

TEST(Parse, FloatRoundsOnceAndFailsAboveRange) {
    // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even 16777216. 3.5e38 lies
    // above the largest float and fails, whereas 1e-50 lies below the smallest and succeeds as 0.
    ExpectParses<float>({{"0.1", true, 0.1f},
                         {"16777217", true, 16777216.0f},
                         {"3.4028235e38", true, std::numeric_limits<float>::max()},
                         {"3.5e38", false, 0.0f},
                         {"1e-50", true, 0.0f},
                         {" 2.5 ", true, 2.5f},
                         {"abc", false, 0.0f}},
                        TryParseFloat);
}

TEST(Parse, BoolIgnoresCaseAndWhiteSpace) {
    ExpectParses<bool>({{"true", true, true},
                        {"True", true, true},
                        {" TRUE ", true, true},
                        {"false", true, false},
                        {"\tFalse\n", true, false},
                        {std::string("true\0", 5), true, true},
                        {"yes", false, false},
                        {"1", false, false},
                        {"", false, false},
                        {"tru", false, false},
                        {"t rue", false, false}},
                       TryParseBool);
}

TEST(Parse, ConvenienceFormsGiveZeroOnFailure) {
    EXPECT_EQ(ToInt(" 12 "), 12);
    EXPECT_EQ(ToInt("abc"), 0);
    EXPECT_EQ(ToLong("-5"), -5);
    EXPECT_EQ(ToFloat("1.5"), 1.5f);
    EXPECT_EQ(ToDouble("x"), 0.0);
    EXPECT_TRUE(ToBool("True"));
    EXPECT_FALSE(ToBool("maybe"));
    // One flag is carried through the calls below. It starts true so that "12x" has to clear it,
    // and it is false again before "-17", which has to set it.
    bool ok = true;
    EXPECT_EQ(ConvertToInt32("12x", ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ConvertToInt32("", ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ConvertToInt32("-17", ok), -17);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ConvertToInt64("3000000000", ok), 3000000000LL);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ConvertToDouble("2.5", ok), 2.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ConvertToSingle("1e39", ok), 0.0f);
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace engine::cs
