/*
 * Compares Easing::Evaluate with a table of known values and checks end points, clamping,
 * numbering and the adjustable parameters. Two tests walk the whole table, so a curve added there
 * is covered by both. Evaluate takes one extra argument that means amplitude for elastic curves
 * and overshoot for back curves, and IsElastic picks the matching default.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace engine {
namespace {

// Rows can be cross-checked against each other. An Out curve is 1 - In(1 - t): InSine gives
// 0.076120 at 0.25 and OutSine 0.923880 at 0.75. InOutQuad at 0.25 is half of InQuad at 0.5,
// 0.125. That halving does not hold for InOutBack and InOutElastic, whose parameters differ from
// the In form.
struct EaseCase {
    Ease ease;
    const char* name;
    std::array<float, 3> at;  // values at t = 0.25, 0.5, 0.75
};

// Computed from the closed forms (Penner's curves; elastic with amplitude 1 and
// period 0.3, 0.45 for in-out; back with overshoot 1.70158).
constexpr EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.250000f, 0.500000f, 0.750000f}},
    {Ease::InSine, "InSine", {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, "OutSine", {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, "InOutSine", {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InQuad, "InQuad", {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, "OutQuad", {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, "InOutQuad", {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, "InCubic", {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, "OutCubic", {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, "InOutCubic", {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, "InQuart", {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, "OutQuart", {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, "InOutQuart", {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InQuint, "InQuint", {0.000977f, 0.031250f, 0.237305f}},
    {Ease::OutQuint, "OutQuint", {0.762695f, 0.968750f, 0.999023f}},
    {Ease::InOutQuint, "InOutQuint", {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InExpo, "InExpo", {0.005524f, 0.031250f, 0.176777f}},
    {Ease::OutExpo, "OutExpo", {0.823223f, 0.968750f, 0.994476f}},
    {Ease::InOutExpo, "InOutExpo", {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InCirc, "InCirc", {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, "OutCirc", {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, "InOutCirc", {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InBack, "InBack", {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, "OutBack", {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, "InOutBack", {-0.099682f, 0.500000f, 1.099682f}},
    {Ease::InElastic, "InElastic", {-0.005524f, -0.015625f, 0.088388f}},
    {Ease::OutElastic, "OutElastic", {0.911612f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, "InOutElastic", {0.011969f, 0.500000f, 0.988031f}},
    {Ease::InBounce, "InBounce", {0.027344f, 0.234375f, 0.527344f}},
    {Ease::OutBounce, "OutBounce", {0.472656f, 0.765625f, 0.972656f}},
    {Ease::InOutBounce, "InOutBounce", {0.117188f, 0.500000f, 0.882812f}},
};

bool IsElastic(Ease e) { return e == Ease::InElastic || e == Ease::OutElastic || e == Ease::InOutElastic; }

TEST(Easing, EveryCurveMatchesItsClosedFormAtQuarterPoints) {
    constexpr float ts[] = {0.25f, 0.5f, 0.75f};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Curves that use neither parameter also receive the overshoot, and must still match their
        // table values.
        float amp = IsElastic(c.ease) ? Easing::DefaultAmplitude : Easing::DefaultOvershoot;
        // The table is rounded to six decimals, which alone can be off by 5e-7. The tolerance
        // leaves room for that plus float error.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i], amp), c.at[i], 2e-6f) << "t=" << ts[i];
    }
}

// Some formulas miss the end points by themselves: 2^(10(t - 1)) gives about 0.00098 at t = 0, far
// outside this tolerance. Such curves need exact handling of 0 and 1.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        float amp = IsElastic(c.ease) ? Easing::DefaultAmplitude : Easing::DefaultOvershoot;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f, amp), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f, amp), 1.0f, 1e-6f);
    }
}

// Linear plus seven families of In, Out and InOut make 22. Inserting or reordering a value among
// them shifts the later numbers and fails here.
TEST(Easing, NumberingKeepsTheTwentyTwoBasicCurvesInOrder) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::InSine), 2);
    EXPECT_EQ(static_cast<int>(Ease::InOutQuad), 7);
    EXPECT_EQ(static_cast<int>(Ease::InOutCirc), 22);
}

// Without clamping, OutQuad at -0.5 would give -1.25 and InQuad at 1.5 would give 2.25.
TEST(Easing, FractionOutsideZeroToOneIsClamped) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 1.5f), 1.0f);
}

TEST(Easing, BackOvershootIsAdjustable) {
    // t^2 * ((s + 1) t - s) with s = 3 at 0.5: 0.25 * (2 - 3)
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), -0.25f, 1e-6f);
    // With no overshoot the formula shrinks to t^3, so 0.5 gives 0.125.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
}

TEST(Easing, ElasticAmplitudeAndPeriodShapeTheCurve) {
    // a = 2, p = 0.5: shift p / 2pi * asin(1 / a) = 1 / 24.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 2.0f, 0.5f), 1.176777f, 2e-6f);
    // The sine argument is (1/2 - 1/24) * 4pi = 11pi/6, whose sine is -0.5. The result is 1 + 2 *
    // 2^-5 * -0.5 = 0.96875.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 2.0f, 0.5f), 0.968750f, 2e-6f);
    // An amplitude below 1 counts as 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 0.2f), Easing::Evaluate(Ease::OutElastic, 0.25f, 1.0f), 1e-7f);
}

}  // namespace
}  // namespace engine
