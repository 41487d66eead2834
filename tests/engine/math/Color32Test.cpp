/*
 * Checks conversion between float colors and byte colors, and blending of byte colors. Conversion
 * rounds to the nearest byte while Lerp truncates, so the same half value gives 128 in one and 127
 * in the other.
 */
#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Color32, FromColorClampsAndRoundsEachChannel) {
    struct Case {
        float channel;
        int expected;
    };
    // For example, 0.25 * 255 = 63.75 gives 64, and 0.003 * 255 = 0.765 gives 1.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {-0.5f, 0},
        {7.0f, 255},
        // 0.5 * 255 = 127.5 exactly: ties go to the even byte.
        {0.5f, 128},
        {0.25f, 64},
        {0.001f, 0},
        {0.003f, 1},
        {0.92f, 235},
        {0.016f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(ToColor32(Color(c.channel, 0, 0, 1)).r, c.expected);
    }
    EXPECT_EQ(ToColor32(Color::yellow()), Color32(255, 235, 4, 255));
}

TEST(Color32, ToColorDividesBy255) {
    EXPECT_EQ(ToColor(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    Color32 c(12, 34, 56, 78);
    // Rounding makes the trip through floats return the same bytes.
    EXPECT_EQ(ToColor32(ToColor(c)), c);
}

TEST(Color32, LerpTruncatesAndClamps) {
    // 127.5 loses its fraction here.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(10, 20, 30, 40), 2.0f), Color32(10, 20, 30, 40));
    EXPECT_EQ(Color32::Lerp(Color32(200, 0, 0, 0), Color32(100, 0, 0, 0), 0.5f), Color32(150, 0, 0, 0));
}

}  // namespace
}  // namespace engine
