/*
 * Checks curve evaluation against values worked out by hand, and the upkeep of a curve's key list.
 * Evaluation is table-driven: each row pairs a curve and a time with the expected value, covering
 * interpolation between keys, times outside the key range and the wrap modes. The second test
 * edits one curve step by step, so every expectation there depends on the edits before it.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// Takes the curve by value and returns the changed copy, so a table row can set wrap modes in a
// single expression.
AnimationCurve Wrapped(AnimationCurve c, WrapMode pre, WrapMode post) {
    c.preWrapMode = pre;
    c.postWrapMode = post;
    return c;
}

TEST(AnimationCurve, EvaluatesAsHandComputed) {
    const float inf = std::numeric_limits<float>::infinity();
    // Hermite on [0, 2] from 1 (slope 1) to 3 (slope 0), at t = 0.5 (s = 0.25):
    // h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875;
    // 0.84375*1 + 0.140625*2*1 + 0.15625*3 + 0 = 1.59375.
    AnimationCurve hermite({Keyframe(0, 1, 0, 1), Keyframe(2, 3, 0, 0)});
    // Ease in-out is 3s^2 - 2s^3: s = 0.25 gives 0.1875 - 0.03125 = 0.15625. The scaled row has s
    // = (1.5 - 1) / 2 = 0.25 too, so 10 + 10 * 0.15625 = 11.5625. An infinite tangent holds the
    // left key's value up to the next key. Looping takes -0.25 to 0.75; ping-pong runs back from
    // 1.25 to 0.75 and forward again from 2.5 to 0.5.
    const CurveCase cases[] = {
        {"empty", AnimationCurve(), 0.3f, 0.0f},
        {"single key", AnimationCurve({Keyframe(1, 7)}), -5.0f, 7.0f},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear clamps after", AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
        {"linear clamps before", AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
        {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out half", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out scaled", AnimationCurve::EaseInOut(1, 10, 3, 20), 1.5f, 11.5625f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        {"hermite", hermite, 0.5f, 1.59375f},
        {"key exact", hermite, 2.0f, 3.0f},
        {"step tangent", AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)}), 0.9f, 1.0f},
        {"loop after", Wrapped(AnimationCurve::Linear(0, 0, 1, 1), WrapMode::Clamp, WrapMode::Loop), 2.25f, 0.25f},
        {"loop before", Wrapped(AnimationCurve::Linear(0, 0, 1, 1), WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"ping-pong back", Wrapped(AnimationCurve::Linear(0, 0, 1, 1), WrapMode::Clamp, WrapMode::PingPong), 1.25f,
         0.75f},
        {"ping-pong forward", Wrapped(AnimationCurve::Linear(0, 0, 1, 1), WrapMode::Clamp, WrapMode::PingPong), 2.5f,
         0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, KeysStayOrderedAndEditable) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    // AddKey returns the index the key lands on; time 0 sorts before the existing key, so it is 0
    // again.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(2, 0), 2);
    // A key already sits at time 1: the new one is refused with -1 and the length stays 3.
    EXPECT_EQ(c.AddKey(1, 99), -1);
    ASSERT_EQ(c.length(), 3);
    // The middle key's smooth tangent is the slope through its neighbours: 0.
    EXPECT_FLOAT_EQ(c[1].inTangent, 0.0f);
    // An end key has one neighbour, so its tangent is the slope to it: (10 - 0) / (1 - 0).
    EXPECT_FLOAT_EQ(c[0].outTangent, 10.0f);
    // Moving can reorder: times 0, 1, 2 become 1, 2, 3, and the moved key's new index is returned.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3, 5)), 2);
    EXPECT_FLOAT_EQ(c[0].time, 1.0f);
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);
    // An index out of range is ignored.
    c.RemoveKey(7);
    EXPECT_EQ(c.length(), 2);
}

}  // namespace
}  // namespace engine
