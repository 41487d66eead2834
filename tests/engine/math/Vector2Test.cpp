/*
 * Checks 2D vector equality, angles, arithmetic, interpolation and normalization against values
 * worked out by hand. The tests share no state. Vector comparisons go through the type's own
 * tolerant equality, which the first test establishes, so the later EXPECT_EQ calls on vectors
 * accept tiny rounding differences.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Vector2, EqualityIsApproximate) {
    // Differences of about 1e-6 count as equal; 1e-4 in a single component does not.
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2.000001f));
    EXPECT_NE(Vector2(1, 2), Vector2(1.0001f, 2));
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    struct Case {
        Vector2 from, to;
        float expected;
    };
    const Case cases[] = {
        {Vector2::right(), Vector2::up(), 90.0f},
        {Vector2::right(), Vector2::down(), -90.0f},
        {Vector2::up(), Vector2::right(), -90.0f},
        {Vector2::right(), Vector2(1, 1), 45.0f},
        // Collinear: the cross product is 0, and Sign(0) is +1.
        {Vector2::right(), Vector2::left(), 180.0f},
        {Vector2::zero(), Vector2::up(), 0.0f},
    };
    for (const auto& c : cases) {
        // Names the failing pair in the output, since all cases share one expectation.
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-3f);
    }
}

TEST(Vector2, MultiplyingTwoVectorsIsComponentWise) {
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2(8, 15) / Vector2(4, 5), Vector2(2, 3));
    EXPECT_EQ(Vector2::Scale(Vector2(2, 3), Vector2(4, 5)), Vector2(8, 15));
}

TEST(Vector2, LerpClampsAndMoveTowardsStops) {
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(4, 8), 5.0f), Vector2(4, 8));
    // No clamping here: -0.5 * (4, 8) lands behind the start at (-2, -4).
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero(), Vector2(4, 8), -0.5f), Vector2(-2, -4));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    // A step of 11 exceeds the distance of 10, so the result is the target itself.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 11.0f), Vector2(0, 10));
}

TEST(Vector2, NormalizedOfTinyVectorIsZero) {
    EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
}

}  // namespace
}  // namespace engine
