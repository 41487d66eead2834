#include <gtest/gtest.h>

#include <array>

#include "engine/cs/Color.h"

namespace engine::cs {
namespace {

TEST(Color, ParsesHexForms) {
    const struct {
        const char* text;
        std::array<int, 4> bytes;
    } cases[] = {
        {"#FF0000", {255, 0, 0, 255}}, {"#f00", {255, 0, 0, 255}},  {"#FFA50080", {255, 165, 0, 128}},
        {"#0F08", {0, 255, 0, 136}},   {"#00000000", {0, 0, 0, 0}}, {"#aBcDeF", {171, 205, 239, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float r, g, b, a;
        ASSERT_TRUE(TryParseHtmlColor(c.text, r, g, b, a));
        EXPECT_EQ(r, c.bytes[0] / 255.0f);
        EXPECT_EQ(g, c.bytes[1] / 255.0f);
        EXPECT_EQ(b, c.bytes[2] / 255.0f);
        EXPECT_EQ(a, c.bytes[3] / 255.0f);
    }
}

TEST(Color, ParsesNamedColours) {
    const struct {
        const char* name;
        const char* hex;
    } cases[] = {
        {"red", "FF0000"},       {"cyan", "00FFFF"},    {"blue", "0000FF"},   {"darkblue", "0000A0"},
        {"lightblue", "ADD8E6"}, {"purple", "800080"},  {"yellow", "FFFF00"}, {"lime", "00FF00"},
        {"fuchsia", "FF00FF"},   {"white", "FFFFFF"},   {"silver", "C0C0C0"}, {"grey", "808080"},
        {"black", "000000"},     {"orange", "FFA500"},  {"brown", "A52A2A"},  {"maroon", "800000"},
        {"green", "008000"},     {"olive", "808000"},   {"navy", "000080"},   {"teal", "008080"},
        {"aqua", "00FFFF"},      {"magenta", "FF00FF"}, {"Orange", "FFA500"}, {"GREY", "808080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float r, g, b, a;
        ASSERT_TRUE(TryParseHtmlColor(c.name, r, g, b, a));
        EXPECT_EQ(ToHtmlStringRGB(r, g, b), c.hex);
        EXPECT_EQ(a, 1.0f);
    }
}

TEST(Color, RejectsBadTextAndClearsTheChannels) {
    for (const char* text :
         {"", "#", "#12345", "#1234567", "#GGGGGG", "FF0000", "red ", "gray", "#FF00FF00FF"}) {
        SCOPED_TRACE(text);
        float r = 0.5f, g = 0.5f, b = 0.5f, a = 0.5f;
        EXPECT_FALSE(TryParseHtmlColor(text, r, g, b, a));
        EXPECT_EQ(r + g + b + a, 0.0f);
    }
}

TEST(Color, WritesRoundedClampedUpperCaseHex) {
    EXPECT_EQ(ToHtmlStringRGB(1.0f, 0.5f, 0.0f), "FF8000");  // 127.5 rounds to even
    EXPECT_EQ(ToHtmlStringRGB(0.2f, 0.4f, 0.6f), "336699");
    EXPECT_EQ(ToHtmlStringRGB(2.0f, -1.0f, 0.5f), "FF0080");
    EXPECT_EQ(ToHtmlStringRGB(0.998f, 0.002f, 0.0f), "FE0100");
    EXPECT_EQ(ToHtmlStringRGBA(1.0f, 1.0f, 1.0f, 0.5f), "FFFFFF80");
    EXPECT_EQ(ToHtmlStringRGBA(0.0f, 0.0f, 0.0f, 0.0f), "00000000");
}

}  // namespace
}  // namespace engine::cs
