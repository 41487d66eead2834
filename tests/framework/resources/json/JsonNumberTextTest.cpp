#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/resources/json/Json.h"

namespace GameFrame {
namespace {

// Doubles of every magnitude: common amounts and rates, the extremes, and any bit pattern.
std::vector<double> Doubles() {
    std::vector<double> values = {0.1,
                                  0.25,
                                  -2.5,
                                  1.0 / 3,
                                  2.0 / 3,
                                  1e-3,
                                  0.001000000000000001,
                                  9.999e-4,
                                  1e-4,
                                  1.5e-05,
                                  12345678901234.5,
                                  99999999999999.9,
                                  1e14,
                                  1e15,
                                  123456789012345.6,
                                  0.30000000000000004,
                                  1e300,
                                  -1e-300,
                                  5e-324,
                                  4503599627370496.5,
                                  100,
                                  1600000000000,
                                  0.1 + 0.2,
                                  1.0 - 1e-16,
                                  1.7976931348623157e308,
                                  -1.7976931348623157e308,
                                  2.2250738585072014e-308,
                                  -0.0,
                                  0.0};
    for (int i = 0; i < 5000; ++i) {
        values.push_back(i * 0.25);
        values.push_back(i / 7.0);
        values.push_back(-i * 1.1);
    }
    std::mt19937_64 random(41);
    std::uniform_real_distribution<double> exponent(-6, 16);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
        values.push_back(x);
        // Short decimals, as amounts and rates are.
        values.push_back(std::round(x * 100) / 100);
        values.push_back(std::nextafter(x, 0.0));
    }
    // Any bit pattern at all, NaN and infinities included.
    for (int i = 0; i < 5000; ++i) {
        const uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        values.push_back(x);
    }
    return values;
}

template <class F>
bool SameBits(F a, F b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The significant digits of a number's text, without sign, point, exponent or outer zeros.
std::string Digits(std::string_view text) {
    std::string digits;
    for (char c : text.substr(0, text.find_first_of("eE"))) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    return digits.substr(first, digits.find_last_not_of('0') - first + 1);
}

// The shortest text of the value: the writer may spell it with or without an exponent.
template <class F>
std::string Shortest(F value) {
    char text[48];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Every double is written with the fewest digits that read back as the same double, by our reader
// and by an independent one (a negative zero keeps its sign); from 1e-4 to below 1e15 without an
// exponent, as the runtime's default text spells them.
TEST(JsonNumberText, DoublesAreWrittenAsTheShortestTextThatReadsBack) {
    int mismatches = 0;
    for (double x : Doubles()) {
        const std::string written = Json::ToJson(x);
        if (!std::isfinite(x)) {
            // JSON has no NaN or infinity: NaN is null (read back as a value that did not fit), an
            // infinity a number too large for a double.
            EXPECT_EQ(written, std::isnan(x) ? "null" : x < 0 ? "-1e999" : "1e999");
            continue;
        }
        const std::optional<std::vector<double>> back = Json::ToObject<std::vector<double>>("[" + written + "]");
        const nlohmann::json other = nlohmann::json::parse(written, nullptr, false);
        // The other reader takes "-0" as the integer 0: for zero only the value is compared.
        const bool same = Digits(written) == Digits(Shortest(x)) && back && back->size() == 1 &&
                          SameBits(back->front(), x) && other.is_number() &&
                          (x == 0 ? other.get<double>() == 0 : SameBits(other.get<double>(), x));
        if (!same && ++mismatches <= 10) ADD_FAILURE() << "the double " << Shortest(x) << ": written as " << written;
    }
    EXPECT_EQ(mismatches, 0);
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.7976931348623157e308, "1.7976931348623157e+308"},
                 {0.30000000000000004, "0.30000000000000004"},
                 {-0.0, "-0"},
                 {0.1, "0.1"},
                 {100, "100"},
                 {1600000000000, "1600000000000"},
                 {1e-4, "0.0001"},
                 {1.5e-5, "1.5e-05"},
                 {123456789012345.6, "123456789012345.6"},
                 {1e15, "1e+15"},
                 {1e22, "1e+22"}};
    for (const auto& c : cases) EXPECT_EQ(Json::ToJson(c.value), c.text);
}

// A float is the shortest text that reads back as the same float (not the 7 digits of its
// default text, which lose a value such as 16777215).
TEST(JsonNumberText, FloatsAreWrittenAsTheShortestTextThatReadsBack) {
    std::vector<float> values = {0.1f,  0.5f,        -3.0f, 12345678.0f, 9999999.0f, 1e7f, 16777215.0f,
                                 -1e7f, 16777216.0f, 0.0f,  -0.0f,       1.5e-5f,    3.4e38f, 1.17549435e-38f};
    for (int i = -3000; i < 3000; ++i) {
        values.push_back(static_cast<float>(i));
        values.push_back(i * 0.1f);
        values.push_back(static_cast<float>(i) * 4099.0f);
    }
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const uint32_t bits = random();
        float x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) values.push_back(x);
    }
    int mismatches = 0;
    for (float x : values) {
        const std::string written = Json::ToJson(x);
        const std::optional<std::vector<float>> back = Json::ToObject<std::vector<float>>("[" + written + "]");
        const bool same = Digits(written) == Digits(Shortest(x)) && back && back->size() == 1 && SameBits(back->front(), x);
        if (!same && ++mismatches <= 10) ADD_FAILURE() << "the float " << Shortest(x) << ": written as " << written;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Json::ToJson(12345678.0f), "12345678");
    EXPECT_EQ(Json::ToJson(16777215.0f), "16777215");
    EXPECT_EQ(Json::ToJson(1e10f), "1e+10");
    EXPECT_EQ(Json::ToJson(9999999.0f), "9999999");
    EXPECT_EQ(Json::ToJson(0.1f), "0.1");
}

TEST(JsonNumberText, IntegersAreTheirDigits) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"}, {-1, "-1"}, {INT64_MIN, "-9223372036854775808"}, {INT64_MAX, "9223372036854775807"}};
    for (const auto& c : cases) EXPECT_EQ(Json::ToJson(c.value), c.text);
    EXPECT_EQ(Json::ToJson(INT32_MIN), "-2147483648");
    EXPECT_EQ(Json::ToJson(std::vector<int32_t>{7, -8, 0}), "[7,-8,0]");
}

TEST(JsonNumberText, TextsAreCopiedWithOnlyTheirEscapes) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"", R"("")"},
        {"plain text 金币", R"("plain text 金币")"},
        {"\"", R"("\"")"},
        {"a\\b", R"("a\\b")"},
        {"tab\there\nnext\r\x01\x7f", R"("tab\there\nnext\r\u0001\u007f")"},
        {"end\"", R"("end\"")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(Json::ToJson(std::string(c.text)), c.written);
    }
}

// A saving manager writes each text over the string it kept from the last save.
TEST(JsonNumberText, TextWrittenOverAKeptStringIsTheWholeNewText) {
    std::string kept;
    const std::vector<std::vector<int32_t>> saves = {{1, 2, 3}, std::vector<int32_t>(5000, -7), {}, {42}};
    for (const auto& save : saves) {
        Json::WriteJson(save, kept);
        EXPECT_EQ(kept, Json::ToJson(save));
    }
    Json::WriteJson(std::string("a\"b"), kept);
    EXPECT_EQ(kept, R"("a\"b")");
}

}  // namespace
}  // namespace GameFrame
