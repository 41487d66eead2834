/*
 * Checks the arithmetic and display of big amounts, which are integers counting hundredths: 150
 * stands for 1.50. The tests cover unit suffixes, parsing, multiplying, dividing, powers, offline
 * earnings and decimal arithmetic on doubles. Most cases expect cutting towards zero, and refused
 * input is expected to give zero plus a logged error. The unit list is static state, so tests that
 * need suffixes install it first and the fixture clears it before and after each test.
 */
#include "framework/kernel/numbers/BigNumExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/kernel/log/CLog.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::BigInteger;
using engine::LogLevel;

// Amounts are written as text because many of them exceed what a 64-bit literal can hold.
BigInteger Big(const char* text) { return BigInteger::Parse(text); }

class BigNumExtensionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BigNumExtension::ResetForTests();
        CLog::ResetForTests();
    }
    void TearDown() override {
        BigNumExtension::ResetForTests();
        EngineTest::TearDown();
    }
    static void InstallUnits(std::vector<std::string> units) {
        tsl::ordered_map<int32_t, std::string> map;
        // Keys out of order: the list follows insertion order, not the keys.
        int32_t key = 100;
        // K gets key 100, M 99 and B 98, so a list sorted by key would come out reversed as B, M,
        // K.
        for (auto& unit : units) map.insert({key--, unit});
        BigNumExtension::SetBigNumSymbol(map);
    }
};

// The amount is in hundredths and shown is the text a player sees, so 12345 stands for 123.45 and
// shows as 123.
struct DisplayCase {
    const char* amount;
    const char* shown;
};

TEST_F(BigNumExtensionTest, BigToStringCutsToThreeSignificantDigitsWithUnits) {
    InstallUnits({"K", "M", "B"});
    // Digits are cut, never rounded: 999999 is 9999.99 and shows as 9.99K. A new unit starts at
    // each factor of 1000, so 100000, which is 1000.00, is the first amount with K. For negative
    // amounts the minus costs a decimal place: 150 shows as 1.50 but -150 as -1.5. Whole digits
    // are not lost that way, as -99999 still gives -999.
    const DisplayCase cases[] = {
        {"0", "0"},
        {"5", "0.05"},
        {"50", "0.50"},
        {"150", "1.50"},
        {"500", "5"},
        {"101", "1.01"},
        {"1234", "12.3"},
        {"12345", "123"},
        {"99999", "999"},
        {"100000", "1.00K"},
        {"999999", "9.99K"},
        {"1000000", "10.0K"},
        {"10000000", "100K"},
        {"99999999", "999K"},
        {"100000000", "1.00M"},
        {"123456789", "1.23M"},
        {"123456789012", "1.23B"},
        // More groups than units: the last unit, digits of the leading group.
        {"10000000000000000000000000000000000000000", "100B"},
        {"-5", "-0"},
        {"-150", "-1.5"},
        {"-500", "-5"},
        {"-1234", "-12"},
        {"-99999", "-999"},
        {"-100000", "-1.0K"},
        {"-10000000", "-100K"},
        {"-123456789", "-1.2M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(BigNumExtension::BigToString(Big(c.amount)), c.shown);
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(BigNumExtensionTest, BigToStringUsesLastUnitWhenTheListIsShort) {
    // The amount is 1.23 x 10^12, four groups of thousand, but the list ends after two. The last
    // unit M is used and the digits still come from the leading group.
    InstallUnits({"K", "M"});
    EXPECT_EQ(BigNumExtension::BigToString(Big("123000000000000")), "1.23M");
}

TEST_F(BigNumExtensionTest, BigToStringWithoutUnitsShowsTheWholeAmountAndLogsOnce) {
    // Without units nothing is shortened to three digits: 123456789 is 1234567.89 and shows all
    // seven whole digits.
    const DisplayCase cases[] = {
        {"12345", "123"},
        {"100000", "1000"},
        {"123456789", "1234567"},
        {"-100000", "-1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(BigNumExtension::BigToString(Big(c.amount)), c.shown);
    }
    // One error for all four calls: the missing list is reported once and not on every display.
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "SetBigNumSymbol"));
}

TEST_F(BigNumExtensionTest, GetPowByStringParsesIntegersOnly) {
    struct Case {
        const char* text;
        bool cut;
        bool times100;
        const char* expected;
    };
    // Cutting happens before scaling, so 12.5 becomes 12 and then 1200, not 1250. Without cutting,
    // 12.5 is not an integer and gives 0, as do letters and the empty text. Spaces around a number
    // are accepted.
    const Case cases[] = {
        {"7", false, false, "7"},
        {" -42 ", false, true, "-4200"},
        {"12.5", false, true, "0"},
        {"12.5", true, true, "1200"},
        {"12.5", true, false, "12"},
        {"abc", false, true, "0"},
        {"", true, true, "0"},
        {"", false, true, "0"},
        {"123456789012345678901234567890", false, true, "12345678901234567890123456789000"},
    };
    for (const auto& c : cases) {
        // The two overloads differ in what their second argument means: in the short form it is
        // the scaling by 100, in the long form it is the cutting.
        SCOPED_TRACE(c.text);
        const BigInteger value = c.cut ? BigNumExtension::GetPowByString(c.text, true, c.times100)
                                       : BigNumExtension::GetPowByString(c.text, c.times100);
        EXPECT_EQ(value, Big(c.expected));
    }
}

// The hundredths are dropped first: 12345 is 123 whole, which is 10^2 and a bit, so the answer is
// 2. An amount below one whole gives 0. The minus sign counts as one more digit, so -12345 gives
// 3.
TEST_F(BigNumExtensionTest, GetDigitIsThePowerOfTenOfTheWholeAmount) {
    EXPECT_EQ(BigNumExtension::GetDigit(Big("12345")), 2);
    EXPECT_EQ(BigNumExtension::GetDigit(Big("99")), 0);
    EXPECT_EQ(BigNumExtension::GetDigit(Big("100")), 0);
    EXPECT_EQ(BigNumExtension::GetDigit(Big("-12345")), 3);
}

TEST_F(BigNumExtensionTest, MulityWithFloatTakesTheFactorAtItsDecimalText) {
    struct Case {
        const char* amount;
        float factor;
        const char* expected;
    };
    // Products are cut towards zero on both sides: 7 x 0.5 is 3.5 and gives 3, and -7 gives -3.
    // The factor is a plain number, not hundredths, so 1000 x 1.1 is 1100.
    const Case cases[] = {
        {"1000", 1.1f, "1100"},
        {"1000", -0.5f, "-500"},
        {"7", 0.5f, "3"},
        {"-7", 0.5f, "-3"},
        {"3", 0.1f, "0"},
        {"1000", 0.0f, "0"},
        // Digits after a leading zero are decimal ("025" is 25, "009" is 9).
        {"100000", 0.25f, "25000"},
        {"1000", 0.09f, "90"},
        // 1.1f is 1.10000002384185791015625 in binary; its text "1.1" is what counts.
        {"1234567890123456789012345678901234567890", 1.1f, "1358024679135802467913580246791358024679"},
        // Exponent texts fall back to two fixed decimals.
        {"100", 1e7f, "1000000000"},
        {"100000", 0.00001f, "0"},
        // Infinity becomes the largest float, whose fixed-point text keeps 7 significant digits.
        {"1", std::numeric_limits<float>::infinity(), "340282300000000000000000000000000000000"},
        {"1", -std::numeric_limits<float>::infinity(), "-340282300000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " x " + std::to_string(c.factor));
        EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(c.amount), c.factor), Big(c.expected));
    }
}

TEST_F(BigNumExtensionTest, MulityWithDoubleUsesFifteenDigits) {
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("1000"), 1.1), Big("1100"));
    // 0.1 + 0.2 prints as 0.3 with 15 digits.
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("10"), 0.1 + 0.2), Big("3"));
    // All fifteen digits of the factor must arrive exactly in a product too large for a double to
    // hold digit by digit.
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("1000000000000000000000"), 1.23456789012345),
              Big("1234567890123450000000"));
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("100"), 1e15), Big("100000000000000000"));
}

// NaN has no decimal text to multiply by, so both the float and the double form answer 0 and log
// one error each.
TEST_F(BigNumExtensionTest, MulityWithFloatRefusesNaN) {
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("1000"), std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("1000"), std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

TEST_F(BigNumExtensionTest, MulityWithTestScalesBySevenDigitsAndNeverGivesZero) {
    EXPECT_EQ(BigNumExtension::MulityWithTest(Big("1000"), 0.5f), Big("500"));
    // The product 0.1 would be cut to 0, but the result is raised to 1. The next line shows that
    // this holds even for an amount of 0.
    EXPECT_EQ(BigNumExtension::MulityWithTest(Big("1"), 0.1f), Big("1"));
    EXPECT_EQ(BigNumExtension::MulityWithTest(Big("0"), 2.0f), Big("1"));
}

TEST_F(BigNumExtensionTest, DivisionGivesTheRatio) {
    struct Case {
        const char* part;
        const char* whole;
        float expected;
    };
    // The usual path first takes q = whole x 100 / part as an integer and then answers 100 / q.
    // For 1 and 4, q is 400 and the ratio 0.25. A zero on either side gives 0. For 500 and 4, q
    // would be cut to 0, so the exact ratio 125 is expected instead.
    const Case cases[] = {
        {"1", "4", 0.25f},
        {"0", "4", 0.0f},
        {"4", "0", 0.0f},
        {"1", "3", 100.0f / 300.0f},
        // The three-point text form: q = 33, so 100 / 33.
        {"3", "1", 100.0f / 33.0f},
        // Beyond the text form the exact ratio: no infinity, no lost power of ten.
        {"500", "4", 125.0f},
        {"1", "100000", 1e-5f},
        {"1", "1000000000", 1e-9f},
        {"-1", "4", -0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " / " + c.whole);
        const float ratio = BigNumExtension::Division(Big(c.part), Big(c.whole));
        // Checked apart from the value so that a division by a zero q or a zero whole is reported
        // as such.
        EXPECT_TRUE(std::isfinite(ratio));
        EXPECT_FLOAT_EQ(ratio, c.expected);
    }
}

TEST_F(BigNumExtensionTest, DivisionByFloatTruncatesTheDivisorToHundredths) {
    EXPECT_EQ(BigNumExtension::Division(Big("1000"), 2.0f), Big("500"));
    EXPECT_EQ(BigNumExtension::Division(Big("1000"), 0.5f), Big("2000"));
    // The divisor 0.019 is cut to 0.01, so the result is 1000 x 100 and not about 52631.
    EXPECT_EQ(BigNumExtension::Division(Big("1000"), 0.019f), Big("100000"));
    // No error so far means that the two counted below come from the last two calls, where the
    // divisor is cut to 0.00 or is zero already.
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_EQ(BigNumExtension::Division(Big("1000"), 0.001f), Big("0"));
    EXPECT_EQ(BigNumExtension::Division(Big("1000"), 0.0f), Big("0"));
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

TEST_F(BigNumExtensionTest, PowKeepsThreeSignificantDigitsOfTheBase) {
    struct Case {
        const char* amount;
        float exponent;
        const char* expected;
    };
    // The base is read as three digits and a power of ten. An exponent of 0 gives one whole, which
    // is 100 hundredths. For 1000, which is 10.00, the root 3.16 is cut to 3 whole and returned as
    // 300. The amount 50 is less than one whole and counts as 0.
    const Case cases[] = {
        // 12,345.00 squared: 1.23^2 x 10^8.
        {"1234500", 2.0f, "15129000000"},
        {"1234500", 0.0f, "100"},
        {"1000", 1.0f, "1000"},
        {"1000", 0.5f, "300"},
        {"50", 2.0f, "0"},
        // The sign of a negative amount is kept, its digits read without the minus.
        {"-1234500", 2.0f, "-15129000000"},
        {"-1000", 1.0f, "-1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " ^ " + std::to_string(c.exponent));
        EXPECT_EQ(BigNumExtension::Pow(Big(c.amount), c.exponent), Big(c.expected));
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// A negative exponent is refused with 0 and an error that names Pow, instead of returning a
// fraction cut to nothing.
TEST_F(BigNumExtensionTest, PowRefusesANegativeExponent) {
    EXPECT_EQ(BigNumExtension::Pow(Big("1000"), -1.0f), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Pow"));
}

TEST_F(BigNumExtensionTest, OfflineGainAddsEachWindowsOverlap) {
    const BigInteger perUnit(10);
    // Each window holds a start, an end and a bonus in ten-thousandths. The base is 100 seconds x
    // 10 = 1000. The window from 50 to 150 overlaps for 50 seconds at 10000, a full extra share,
    // and adds 500.
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, perUnit, {{50, 150, 10000}}), 1500);
    // The first window overlaps only from 0 to 20 and adds 20 x 10 x 0.5 = 100. The second starts
    // after the end and adds nothing.
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, perUnit, {{-50, 20, 5000}, {200, 300, 10000}}), 1100);
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, perUnit, {}), 1000);
    // Clock seconds past 2038 do not wrap.
    const int64_t start = 2'200'000'000;
    EXPECT_EQ(BigNumExtension::OfflineGain(start, start + 100, perUnit, {{start + 50, start + 150, 10000}}), 1500);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(BigNumExtensionTest, OfflineGainWarnsAboutAReversedWindowEvenWithLoggingOff) {
    CLog::SetIsShowLog(false);
    // The window ends before it starts, so it adds nothing and the base of 1000 remains.
    // CLog::Warning is silent with the switch off, so this warning must not depend on that switch.
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, BigInteger(10), {{80, 60, 10000}}), 1000);
    // TearDown of this fixture does not reset CLog, so the switch is put back here.
    CLog::ResetForTests();
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "离线增量收益结束时间不能小于开始时间"));
}

TEST_F(BigNumExtensionTest, DecimalArithmeticGivesTheWrittenDigits) {
    struct Case {
        double a;
        double b;
        bool multiply;
        double expected;
    };
    // In plain binary arithmetic 0.1 x 3 gives 0.30000000000000004 and 0.3 - 0.1 gives
    // 0.19999999999999998. The results must be the doubles nearest to the written decimals.
    const Case cases[] = {
        {0.1, 3, true, 0.3},
        {1.1, 1.1, true, 1.21},
        {0.1, 0.2, true, 0.02},
        {-0.7, 0.1, true, -0.07},
        {123456.789, 1000, true, 123456789},
        {0.3, 0.1, false, 0.2},
        {1.0, 0.9, false, 0.1},
        {0.1, 0.3, false, -0.2},
        {1e20, 1e-20, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + (c.multiply ? " * " : " - ") + std::to_string(c.b));
        const double result = c.multiply ? BigNumExtension::MultiplyFloat(c.a, c.b)
                                         : BigNumExtension::ReductDouble(c.a, c.b);
        // Compared without tolerance on purpose, since a near miss in the last bit is exactly what
        // these functions have to avoid.
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(BigNumExtensionTest, DecimalArithmeticRefusesWhatADecimalCannotHold) {
    // A decimal ends near 7.9 x 10^28, so 1e30 does not fit as an operand. In the next line both
    // operands fit, but the product 1e40 does not. Each refusal gives 0 and one error.
    EXPECT_EQ(BigNumExtension::MultiplyFloat(1e30, 2), 0.0);
    EXPECT_EQ(BigNumExtension::MultiplyFloat(1e20, 1e20), 0.0);
    EXPECT_EQ(BigNumExtension::ReductDouble(std::numeric_limits<double>::quiet_NaN(), 1), 0.0);
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace GameFrame
