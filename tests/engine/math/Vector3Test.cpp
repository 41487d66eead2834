/*
 * Checks 3D vector equality, normalization, interpolation, angles, products and conversions with
 * inputs whose answers can be worked out by hand. Vector comparisons use the type's tolerant
 * equality, while angles and lengths are floats and get their own tolerances. The axis constants
 * follow a left-handed layout, and the cross product and signed angle expectations depend on it.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Vector3, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    // Distance, not per component: 8e-6 on each of three axes is ~1.4e-5 apart.
    EXPECT_NE(Vector3(0, 0, 0), Vector3(8e-6f, 8e-6f, 8e-6f));
}

TEST(Vector3, NormalizedOfTinyVectorIsZero) {
    // A length of 1e-6 is too short to give a reliable direction, so the result is zero rather
    // than a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    Vector3 v(0, 0, 5);
    // Changes v in place, unlike normalized(), which the lines above use on temporaries.
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a(0, 0, 0), b(10, 20, 30);
    // A factor outside 0 to 1 is clamped, so 1.5 gives the end point and -1 the start.
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
}

TEST(Vector3, MoveTowardsStepsAndStopsAtTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 30.0f), Vector3(10, 0, 0));
    // A negative step moves away from the target along the same line and is not clamped.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), -2.0f), Vector3(-2, 0, 0));
}

TEST(Vector3, AngleIsUnsignedAndZeroForZeroVectors) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3(1, 1, 0)), 45.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The third argument is the axis that decides the sign: Cross(forward, right) points along up,
    // so this turn is positive and the one to the left is negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector3, CrossFollowsLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Vector3, ProjectReflectAndClampMagnitude) {
    // Only the direction of the second vector matters: the dot product 6 over its squared length 4
    // gives 1.5, and 1.5 * (2, 0, 0) is (3, 0, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 0), Vector3(2, 0, 0)), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 0), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 0), Vector3::up()), Vector3(3, 0, 0));
    // The dot product with the normal is -1, so subtracting 2 * -1 * up flips y from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    // Length 50 is scaled by 5 / 50 to reach the limit; the shorter vector below is left
    // unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0));
}

TEST(Vector3, ComponentWiseHelpers) {
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
    EXPECT_EQ(-Vector3(1, -2, 3), Vector3(-1, 2, -3));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(Vector3, ConvertsToAndFromVector2) {
    EXPECT_EQ(ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
}

}  // namespace
}  // namespace engine
