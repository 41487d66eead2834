#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/cs/Format.h"

namespace engine::cs {
namespace {

struct Case {
    std::string expected;
    std::string actual;
};

void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(Format, SubstitutesIndexedAndRepeatedItems) {
    ExpectAll({
        {"3 of 10", Format("{0} of {1}", 3, 10)},
        {"aab", Format("{0}{0}{1}", "a", std::string("b"))},
        {"b-a", Format("{1}-{0}", "a", "b")},
        {"no items", Format("no items")},
        {"x", Format("{0}", 'x')},
        {"True False", Format("{0} {1}", true, false)},
        {"", Format("{0}", static_cast<const char*>(nullptr))},
    });
}

TEST(Format, UnescapesDoubledBraces) {
    ExpectAll({
        {"{0} 5", Format("{{0}} {0}", 5)},
        {"}{", Format("}}{{")},
        {"{5}", Format("{{{0}}}", 5)},
    });
}

TEST(Format, AlignsToWidthInUtf16Units) {
    ExpectAll({
        {"[   42]", Format("[{0,5}]", 42)},
        {"[42   ]", Format("[{0,-5}]", 42)},
        {"[  3.14]", Format("[{0,6:F2}]", 3.14159)},
        {"[abcdef]", Format("[{0,3}]", "abcdef")},
        {"[07  ]", Format("[{0 , -4 :D2}]", 7)},
        {"[  \xC3\xA9]", Format("[{0,3}]", "\xC3\xA9")},
        {"[ \xF0\x9F\x98\x80]", Format("[{0,3}]", "\xF0\x9F\x98\x80")},
    });
}

TEST(Format, IgnoresFormatTextForTextBoolAndChar) {
    ExpectAll({
        {"text", Format("{0:F2}", "text")},
        {"True", Format("{0:D3}", true)},
        {"c", Format("{0:X}", 'c')},
    });
}

TEST(Format, LeavesBadItemsAsWritten) {
    ExpectAll({
        {"{1}", Format("{1}", 5)},
        {"a {0} b", Format("a {0} b")},
        {"{0:Z}", Format("{0:Z}", 5)},
        {"{x} 5", Format("{x} {0}", 5)},
        {"{ 0}", Format("{ 0}", 1)},
        {"{0", Format("{0", 5)},
        {"a}b", Format("a}b")},
        {"{0:D2}", Format("{0:D2}", 1.5)},
        {"{0,x}", Format("{0,x}", 1)},
        {"ok {2} 1", Format("ok {2} {0}", 1)},
    });
}

TEST(Format, WidensIntegerTypesAsCSharp) {
    ExpectAll({
        {"FFFFFFFF", Format("{0:X}", int16_t{-1})},
        {"FFFFFFFFFFFFFFFF", Format("{0:X}", int64_t{-1})},
        {"4294967295", Format("{0}", uint32_t{4294967295u})},
        {"18446744073709551615", Format("{0}", std::numeric_limits<uint64_t>::max())},
        {"-9223372036854775808", Format("{0}", std::numeric_limits<int64_t>::min())},
        {"200", Format("{0}", uint8_t{200})},
    });
}

TEST(ToString, FloatDefaultsToSevenSignificantDigits) {
    ExpectAll({
        {"0.1", ToString(0.1f)},
        {"1.5E-05", ToString(1.5e-05f)},
        {"1E+07", ToString(1e7f)},
        {"3.162278", ToString(3.1622777f)},
        {"1234567", ToString(1234567.0f)},
        {"1.234568E+07", ToString(12345678.0f)},
        {"1.677722E+07", ToString(16777216.0f)},
        {"0.0001", ToString(0.0001f)},
        {"-2.5", ToString(-2.5f)},
        {"100", ToString(100.0f)},
        {"0.3333333", ToString(1.0f / 3.0f)},
        {"0.3", ToString(0.1f + 0.2f)},
        {"3.402823E+38", ToString(std::numeric_limits<float>::max())},
        // An exact tie at the seventh digit rounds away from zero.
        {"1234.563", ToString(1234.5625f)},
        {"-1234.563", ToString(-1234.5625f)},
    });
}

TEST(ToString, DoubleDefaultsToFifteenSignificantDigits) {
    ExpectAll({
        {"0.1", ToString(0.1)},
        {"0.3", ToString(0.1 + 0.2)},
        {"0.333333333333333", ToString(1.0 / 3.0)},
        {"0.666666666666667", ToString(2.0 / 3.0)},
        {"1E+15", ToString(1e15)},
        {"123456789012345", ToString(123456789012345.0)},
        {"123456789012346", ToString(123456789012345.6)},
        {"1E-05", ToString(1e-5)},
        {"0.0001", ToString(0.0001)},
        {"1E+100", ToString(1e100)},
        {"-1.5E-10", ToString(-1.5e-10)},
        {"1.79769313486232E+308", ToString(std::numeric_limits<double>::max())},
        {"4.94065645841247E-324", ToString(std::numeric_limits<double>::denorm_min())},
        {"12345.678", ToString(12345.678)},
        {"100", ToString(100.0)},
    });
}

TEST(ToString, WritesNaNInfinityAndZero) {
    const double inf = std::numeric_limits<double>::infinity();
    ExpectAll({
        {"NaN", ToString(std::nan(""))},
        {"Infinity", ToString(inf)},
        {"-Infinity", ToString(-inf)},
        {"-Infinity", ToString(-inf, "F2")},
        {"NaN", ToString(std::nanf(""), "0.00")},
        {"0", ToString(-0.0)},
        {"0", ToString(-0.0f)},
        {"0.00", ToString(-0.0, "F2")},
        {"True", ToString(true)},
        {"False", ToString(false)},
        {"-7", ToString(-7)},
    });
}

TEST(ToString, FixedFormatsRoundFifteenDigitsHalfAway) {
    ExpectAll({
        // 2.675 is stored just below 2.675, but its 15-digit text is 2.67500000000000.
        {"2.68", ToString(2.675, "F2")},
        {"1.01", ToString(1.005, "F2")},
        {"1234.57", ToString(1234.5678, "F")},
        {"1234.5678000", ToString(1234.5678, "F7")},
        {"-3", ToString(-2.6, "F0")},
        {"0.00", ToString(-0.001, "F2")},
        {"100000000000000000000", ToString(1e20, "F0")},
        // Past 15 significant digits only zeros follow (7 for a float).
        {"0.10000000000000000000", ToString(0.1, "F20")},
        {"0.1000000000", ToString(0.1f, "F10")},
        {"0.3333333", ToString(1.0f / 3.0f, "F7")},
        {"0.13", ToString(0.125, "F2")},
        {"0.38", ToString(0.375, "F2")},
        {"3", ToString(2.5, "F0")},
        {"4", ToString(3.5, "F0")},
        {"1", ToString(0.5, "F0")},
        {"-2", ToString(-1.5, "F0")},
        {"0", ToString(0.4, "F0")},
        {"0.0", ToString(0.04, "F1")},
        {"5.00", ToString(5, "F2")},
        {"-12.0", ToString(-12, "f1")},
        {"1.50", ToString(1.5f, "F2")},
        {"0.10", ToString(0.1f, "F2")},
        // A float keeps 7 significant digits, so a big factor's two-decimal text loses the rest.
        {"12345680.00", ToString(12345678.0f, "F2")},
        {"2.68", engine::cs::Format("{0:F2}", 2.675)},
    });
}

TEST(ToString, NumberFormatGroupsThousands) {
    ExpectAll({
        {"1,234,567.89", ToString(1234567.891, "N2")},
        {"1,235", ToString(1234.5, "N0")},
        {"-1,234.5", ToString(-1234.5, "N1")},
        {"0.50", ToString(0.5, "N")},
        {"1,000.00", ToString(999.999, "N2")},
        {"123", ToString(123.0, "N0")},
        {"1,234", ToString(1234, "N0")},
        {"1,234.00", ToString(1234, "N")},
        {"-1,234,567.0", ToString(-1234567, "N1")},
        {"18,446,744,073,709,551,615", ToString(std::numeric_limits<uint64_t>::max(), "N0")},
    });
}

TEST(ToString, ScientificFormatWritesThreeExponentDigits) {
    ExpectAll({
        {"1.23E+003", ToString(1234.5678, "E2")},
        {"1.234568e+003", ToString(1234.5678, "e")},
        {"0.00E+000", ToString(0.0, "E2")},
        {"1.0E-010", ToString(1e-10, "E1")},
        {"-1.5E+300", ToString(-1.5e300, "E1")},
        {"5E+000", ToString(4.5, "E0")},
        {"1.23E+004", ToString(12345, "E2")},
        // Integers round half up on their exact digits.
        {"1.24E+004", ToString(12355, "E2")},
    });
}

TEST(ToString, PercentFormatScalesAndAddsSpacedSign) {
    ExpectAll({
        {"12.50 %", ToString(0.125, "P")},
        {"50 %", ToString(0.5, "P0")},
        {"12.3 %", ToString(0.12345, "P1")},
        {"-25 %", ToString(-0.25, "P0")},
        // 12.345 is stored as 12.34500000000000063948846218409016728401184082031250.
        {"1,235 %", ToString(12.345, "P0")},
        {"1,234 %", ToString(12.3449, "P0")},
        {"500 %", ToString(5, "P0")},
        {"0.00 %", ToString(0.0, "P")},
    });
}

TEST(ToString, GeneralAndRoundTripFormats) {
    ExpectAll({
        {"1234", ToString(1234.5, "G4")},
        {"1.23E+04", ToString(12345.6789, "G3")},
        {"1.23E-05", ToString(0.000012345, "G3")},
        {"0.000123", ToString(0.00012345, "G3")},
        {"1E+02", ToString(100.0, "G2")},
        {"1.2e+08", ToString(123456789.0, "g2")},
        {"1.5", ToString(1.5, "G")},
        {"0.333333333333333", ToString(1.0 / 3.0, "G0")},
        {"0.3333333333333333", ToString(1.0 / 3.0, "R")},
        {"0.30000000000000004", ToString(0.1 + 0.2, "R")},
        {"1E+15", ToString(1e15, "R")},
        {"1.2345678901234568E+17", ToString(123456789012345680.0, "R")},
        {"3.1622777", ToString(3.1622777f, "R")},
        {"123", ToString(123, "G")},
        {"1.23E+04", ToString(12345, "G3")},
        {"1.24E+04", ToString(12355, "G3")},
    });
}

TEST(ToString, CurrencyUsesInvariantSymbol) {
    ExpectAll({
        {"\xC2\xA4"
         "1,234.57",
         ToString(1234.567, "C")},
        {"(\xC2\xA4"
         "5)",
         ToString(-5, "C0")},
    });
}

TEST(ToString, IntegerDecimalAndHexFormats) {
    ExpectAll({
        {"005", ToString(5, "D3")},
        {"-005", ToString(-5, "D3")},
        {"123", ToString(123, "D2")},
        {"0", ToString(0, "D")},
        {"-2147483648", ToString(std::numeric_limits<int32_t>::min(), "D")},
        {"FF", ToString(255, "X")},
        {"00ff", ToString(255, "x4")},
        {"FFFFFFFF", ToString(-1, "X")},
        {"80000000", ToString(std::numeric_limits<int32_t>::min(), "X")},
        {"FFFFFFFFFFFFFFFF", ToString(int64_t{-1}, "X")},
        {"0", ToString(0, "X")},
    });
}

TEST(ToString, CustomFormatsRoundFifteenDigitsHalfUp) {
    ExpectAll({
        // The value is first cut to 15 significant digits (7 for float), then rounded half up.
        {"2.68", ToString(2.675, "0.00")},
        {"0.13", ToString(0.125, "0.00")},
        {"1.01", ToString(1.005, "0.00")},
        {"3.2", ToString(3.15, "0.#")},
        {"3.1", ToString(3.14159, "0.#")},
        {"1.01", ToString(1.005f, "0.00")},
        {"123.46", ToString(123.456f, "0.00")},
        {"1", ToString(0.5, "0")},
        {"3", ToString(2.5, "0")},
        {"-1", ToString(-0.5, "0")},
        {"100.0", ToString(99.96, "0.0")},
        {"0.1", ToString(0.05, "0.0")},
        {"100000000000000000000", ToString(1e20, "0")},
    });
}

TEST(ToString, CustomFormatPlaceholders) {
    ExpectAll({
        {"", ToString(0.0, "#.##")},
        {".5", ToString(0.5, "#.##")},
        {"5", ToString(5.0, "#.##")},
        {"5.1", ToString(5.1, "#.##")},
        {"07", ToString(7, "00")},
        {"123", ToString(123, "00")},
        {"005", ToString(5, "000")},
        {"00.50", ToString(0.5, "00.00")},
        {"0.005", ToString(0.005, "0.000")},
        {".005", ToString(0.005, "#.###")},
        {"1234.0", ToString(1234, "0.0")},
        {"0.00", ToString(0.001, "0.00")},
        {"0.00", ToString(-0.001, "0.00")},
        {"", ToString(0, "#")},
        {"-5", ToString(-5.0, "0")},
    });
}

TEST(ToString, CustomFormatGroupingScalingAndPercent) {
    ExpectAll({
        {"1,235", ToString(1234.5, "#,##0")},
        {"1,234,567", ToString(1234567, "#,#")},
        {"1,234,567", ToString(1234567, "#,##0")},
        {"1", ToString(1234567, "#,,")},
        {"1,235", ToString(1234567890, "#,##0,,")},
        {"0,005", ToString(5, "0,000")},
        {"26%", ToString(0.256, "0%")},
        {"50.0%", ToString(0.5, "0.0%")},
        {"500\xE2\x80\xB0", ToString(0.5, "0\xE2\x80\xB0")},
    });
}

TEST(ToString, CustomFormatSections) {
    ExpectAll({
        {"(5)", ToString(-5, "0;(0)")},
        {"5", ToString(5, "0;(0)")},
        {"zero", ToString(0, "0;(0);zero")},
        {"zero", ToString(-0.4, "0;(0);zero")},
        {"0", ToString(-0.4, "0;(0)")},
        {"-5", ToString(-5, "#;")},
        {"minus 5", ToString(-5, "0;minus 0")},
        {"+3", ToString(3.0, "+0;-0")},
    });
}

TEST(ToString, CustomFormatExponentsAndLiterals) {
    ExpectAll({
        {"1.23E+04", ToString(12345, "0.00E+00")},
        {"1.2e-4", ToString(0.00012345, "0.0e0")},
        {"1.235E004", ToString(12345, "0.###E-000")},
        {"#5", ToString(5, "'#'0")},
        {"#5", ToString(5, "\\#0")},
        {"x5", ToString(5, "\"x\"0")},
        {"5 pts", ToString(5, "0 pts")},
        {"abc", ToString(1.5, "abc")},
        {"-abc", ToString(-1.5, "abc")},
        {"5E", ToString(5, "0E")},
        {"5e+", ToString(5, "0e+")},
        {"; 5", ToString(5, "'; '0")},
    });
}

TEST(ToString, RejectedFormatsGiveTheDefaultText) {
    std::string out = "keep";
    EXPECT_FALSE(TryFormatValue(5, "R", out));
    EXPECT_FALSE(TryFormatValue(5, "Z", out));
    EXPECT_FALSE(TryFormatValue(1.0, "D", out));
    EXPECT_FALSE(TryFormatValue(1.0, "X2", out));
    EXPECT_EQ(out, "keep");
    EXPECT_EQ(ToString(1.5, "D"), "1.5");
    EXPECT_TRUE(TryFormatValue(1.5, "F1", out));
    EXPECT_EQ(out, "keep1.5");
}

}  // namespace
}  // namespace engine::cs
