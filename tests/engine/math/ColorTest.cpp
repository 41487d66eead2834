/*
 * Checks the float color type: constants, blending, arithmetic and approximate equality. Only Lerp
 * limits its factor; sums and LerpUnclamped may leave the 0 to 1 range.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Color, NamedConstants) {
    EXPECT_EQ(Color::green(), Color(0, 1, 0, 1));
    EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
}

TEST(Color, LerpClampsAndArithmeticDoesNot) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    // Alpha is 1 at both ends, so it stays 1 while the other channels reach 2.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2, 2, 2, 1));
    EXPECT_EQ(Color::white() + Color::white(), Color(2, 2, 2, 2));
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(Color, EqualityIsApproximate) {
    // A difference of about 1e-6 is within the tolerance, 0.01 is not.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.500001f, 0.5f, 0.5f, 1));
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.51f, 0.5f, 0.5f, 1));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
