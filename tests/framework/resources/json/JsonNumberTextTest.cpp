#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/cs/Format.h"
#include "framework/resources/json/Json.h"

namespace GameFrame {
namespace {

// The writer takes a short way for common numbers; whatever the way, the text must be the
// runtime's default number text that saved files already hold.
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
                                  1.0 - 1e-16};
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

TEST(JsonNumberText, DoublesAreWrittenAsTheirDefaultText) {
    int mismatches = 0;
    for (double x : Doubles()) {
        // JSON has no NaN or infinity: NaN is null (read back as a value that did not fit), an
        // infinity a number too large for a double.
        const std::string expected =
            std::isfinite(x) ? engine::cs::ToString(x) : std::isnan(x) ? "null" : x < 0 ? "-1e999" : "1e999";
        const std::string written = Json::ToJson(x);
        if (written != expected && ++mismatches <= 10) {
            ADD_FAILURE() << "bits of the double " << expected << ": written as " << written;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(JsonNumberText, FloatsAreWrittenAsTheirDefaultText) {
    std::vector<float> values = {0.1f,  0.5f,        -3.0f, 12345678.0f, 9999999.0f, 1e7f,
                                 -1e7f, 16777216.0f, 0.0f,  -0.0f,       1.5e-5f,    3.4e38f};
    for (int i = -3000; i < 3000; ++i) {
        values.push_back(static_cast<float>(i));
        values.push_back(i * 0.1f);
        values.push_back(static_cast<float>(i) * 4099.0f);
    }
    for (float x : values) {
        SCOPED_TRACE(engine::cs::ToString(x));
        EXPECT_EQ(Json::ToJson(x), engine::cs::ToString(x));
    }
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
