/*
 * Checks rotations by what they do to known directions, which fixes the axis, sign and order
 * conventions: Euler angles are in degrees and apply z, then x, then y. Further tests cover the
 * way back to Euler angles, building rotations from directions, products, and interpolation.
 * Results are often compared by angle or by a rotated vector instead of by component, because q
 * and -q are the same rotation but not equal.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Each case would give a different answer under any other application order.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    // In the {90, 0, 90} row, z first turns right to up, then x turns up to forward. With x first,
    // right would not move, and z would then leave it at up.
    const EulerCase cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        EXPECT_VEC3_NEAR(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-5f);
    }
}

TEST(Quaternion, EulerEqualsProductOfAxisRotations) {
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // The right operand applies first, so this product reads y, x, z from left to right to rotate
    // in the order z, x, y.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                          Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_EQ(q, composed);
}

TEST(Quaternion, EulerAnglesAreWrappedIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Wrapping adds or drops full turns: 400 becomes 40 and -10 becomes 350.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 400, -10}, {0, 40, 350}},
        {{45, 180, 270}, {45, 180, 270}},
        {{0, 0, 0}, {0, 0, 0}},
        // Pitch past 90 is represented with yaw and roll turned half way.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_VEC3_NEAR(e, c.out, 2e-3f);
    }
}

TEST(Quaternion, EulerAnglesRoundTripOverAGrid) {
    // The steps are exact in float, so each loop really reaches 180 and the grid has 17 * 13 * 9 =
    // 1989 rotations. It includes pitch -90 and 90, where yaw and roll turn about the same line.
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -180; y <= 180; y += 30.0f) {
            for (float z = -180; z <= 180; z += 45.0f) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                SCOPED_TRACE(testing::PrintToString(Vector3(x, y, z)) + " gave " + testing::PrintToString(e));
                for (float c : {e.x, e.y, e.z}) {
                    EXPECT_GE(c, 0.0f);
                    // The upper limit is exclusive, which is easy to miss: a tiny negative angle
                    // plus 360 rounds to exactly 360 in float.
                    EXPECT_LT(c, 360.0f);
                }
                // q and -q are the same rotation, so compare by angle.
                EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.05f);
            }
        }
    }
}

TEST(Quaternion, EulerAnglesAtStraightUpKeepsTheRotation) {
    // At pitch 90, yaw and roll act about the same line, so many pairs describe this rotation.
    // Only the pitch and the rotation as a whole can be checked, not 30 and 20 themselves.
    Quaternion q = Quaternion::Euler(90, 30, 20);
    Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 0.05f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.05f);
}

TEST(Quaternion, RotatesVectorsAroundAnAxis) {
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right(), 1e-5f);
    // Half a turn about y negates x and z and keeps y.
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(180, Vector3::up()) * Vector3(1, 2, 3), Vector3(-1, 2, -3), 1e-5f);
    // The axis need not be normalized.
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::forward(), Vector3::right(),
                     1e-5f);
    // A zero axis gives no direction to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    EXPECT_VEC3_NEAR(Quaternion::identity() * Vector3(1, 2, 3), Vector3(1, 2, 3), 0.0f);
}

TEST(Quaternion, ToAngleAxisInvertsAngleAxis) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    // The axis comes back with length 1 although the one passed in was longer.
    EXPECT_EQ(axis, Vector3(1, 1, 0).normalized());
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    // None of these is parallel to world up, since the cross product used below would then be
    // zero. The last one comes close on purpose of the up check.
    const Vector3 directions[] = {Vector3::right(), Vector3::back(), Vector3(1, 2, 3), Vector3(0, -1, 0.1f)};
    for (const Vector3& dir : directions) {
        SCOPED_TRACE(testing::PrintToString(dir));
        Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_VEC3_NEAR(q * Vector3::forward(), dir.normalized(), 1e-5f);
        // Up stays on the side of world up, in the plane of forward and up.
        Vector3 up = q * Vector3::up();
        EXPECT_GE(Vector3::Dot(up, Vector3::up()), 0.0f);
        // The cross product is the sideways axis; no part of up along it means the rotation has no
        // roll.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(dir.normalized(), Vector3::up()).normalized()), 0.0f,
                    1e-5f);
    }
}

TEST(Quaternion, LookRotationSpecialCases) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    // A zero direction cannot be faced, so the result is identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // Up parallel to forward still faces the direction.
    EXPECT_VEC3_NEAR(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(),
                     Vector3::up(), 1e-5f);
    // A custom up rolls the rotation.
    EXPECT_VEC3_NEAR(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
                     Vector3::right(), 1e-5f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite pairs are the hard case, since their cross product is zero and gives no axis. The
    // last pair is parallel with different lengths, which must give no rotation.
    const Case cases[] = {
        {Vector3::right(), Vector3::up()},     {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
        {Vector3::forward(), Vector3::back()}, {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::up() * 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_VEC3_NEAR(q * c.from.normalized(), c.to.normalized(), 1e-5f);
        // Landing on the target is not enough: a rotation with extra twist about it would do so
        // too. Matching the angle between the vectors shows that the turn is the shortest one.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(10, 80, -35);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_VEC3_NEAR(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
}

TEST(Quaternion, ProductAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch turns forward to down; yaw then leaves down alone.
    EXPECT_VEC3_NEAR((yaw * pitch) * Vector3::forward(), Vector3::down(), 1e-5f);
    // Yaw first turns forward to right, which is the pitch axis, so pitch then leaves it alone.
    EXPECT_VEC3_NEAR((pitch * yaw) * Vector3::forward(), Vector3::right(), 1e-5f);
}

TEST(Quaternion, SlerpAndLerpInterpolateAndClamp) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp clamps 3 to 1 and stops at b, while the unclamped form below goes on to 2 * 90 = 180
    // degrees.
    EXPECT_EQ(Quaternion::Slerp(a, b, 3.0f), b);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, -1.0f), a);
    // Takes the short way even when the target is stored as its negative.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // Blending straight toward negB would cover 270 degrees the other way, with its middle at yaw
    // -135 instead of 45.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-2f);
    // The limit of 200 exceeds the 90 degrees left, so the result stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
    // The angle left is 0 here, so a step taken as limit over angle would divide by zero.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(Quaternion, AngleAndEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    Quaternion q = Quaternion::Euler(20, 30, 40);
    Quaternion negQ(-q.x, -q.y, -q.z, -q.w);
    // Same rotation, yet not equal: equality compares the dot product without its sign.
    EXPECT_NE(q, negQ);
    // Angle does ignore the sign, which is why other tests use it to compare rotations.
    EXPECT_EQ(Quaternion::Angle(q, negQ), 0.0f);
    // A zero quaternion has no length to divide by, so it becomes identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace engine
