/*
 * Checks the scalar math helpers. Functions with a single result are compared in one table, with a
 * tolerance that allows for float rounding. SmoothDamp has its own tests because it changes the
 * velocity passed to it and has to be judged over repeated calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest denormal lies midway between it and zero and rounds to zero; a larger
    // epsilon would leave something over.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

struct ScalarCase {
    const char* name;
    // Computed while the table is being built, before the loop compares anything.
    float actual;
    float expected;
};

TEST(Mathf, ScalarFunctionsMatchTheirTable) {
    // Some rows worked out: the reversed InverseLerp is (12.5 - 20) / (10 - 20) = 0.75. PingPong
    // with length 2 repeats every 4, so 5 acts like 1. DeltaAngle drops two full turns from 725
    // and leaves 5. LerpAngle goes half of the 20 degrees from 350 and gives 360, which is not
    // wrapped to 0.
    const ScalarCase cases[] = {
        {"Lerp clamps t above 1", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"Lerp clamps t below 0", Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"InverseLerp midpoint", Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp clamps", Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp reversed range", Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
        {"InverseLerp empty range", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"Clamp int below", static_cast<float>(Mathf::Clamp(-4, 0, 3)), 0.0f},
        {"Clamp01 above", Mathf::Clamp01(1.5f), 1.0f},
        {"MoveTowards stops at target", Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f},
        {"MoveTowards steps down", Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f},
        {"Repeat positive", Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat zero length", Mathf::Repeat(4.0f, 0.0f), 0.0f},
        {"PingPong rising", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong second cycle", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"LerpAngle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle clamps t", Mathf::LerpAngle(0.0f, 90.0f, 3.0f), 90.0f},
        {"MoveTowardsAngle across zero", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.actual, c.expected, 1e-4f);
    }
}

TEST(Mathf, ApproximatelyIsRelativeToMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // A gap of 0.5 passes at a million, while 0.0001 fails at 1. Near zero the relative tolerance
    // shrinks away, so 1e-6 is not close to 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 200 steps of 0.02 make 4 seconds, over 13 times the smooth time of 0.3. The velocity left by
    // one call feeds the next, so it must live outside the loop.
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float velocity = 0.0f;
    float value = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.5f);
    // The spring can cover at most maxSpeed * smoothTime of distance per call.
    EXPECT_LE(value, 0.1f + 1e-5f);
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeChangesNothing) {
    float velocity = 3.0f;
    // With no time elapsed, a velocity worked out as change over time would be 0 / 0, so both
    // value and velocity must come back untouched.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    EXPECT_FALSE(std::isnan(velocity));
}

}  // namespace
}  // namespace engine
