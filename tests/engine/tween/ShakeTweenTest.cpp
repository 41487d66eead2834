/*
 * Runs shake tweens on real transforms and checks them in two ways: by the path they give frame by
 * frame, and by the list of offsets they hold. Record plays a whole shake through the engine and
 * samples the local position after each step. The tests that read offsets call Goto(0) first, then
 * reach the ShakeTween behind the handle through core().
 */
#include "engine/tween/ShakeTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ShakeTweenTest : public testing::EngineTest {
protected:
    // A power of two, so 32 steps add up to exactly 0.5 s and the last recorded frame falls on the
    // end of the shake.
    static constexpr float kStep = 1.0f / 64.0f;

    // Local positions of a 0.5 s shake of (0, 2, 0), one per frame.
    std::vector<Vector3> Record(bool fadeOut, float randomness = 90.0f) {
        auto t = GameObject::Create("Floor")->transform();
        t->SetLocalPosition(Vector3(1, 5, 0));
        Tween::ShakePosition(t, 0.5f, Vector3(0, 2, 0), 10, randomness, fadeOut);
        std::vector<Vector3> out;
        for (int i = 0; i < 32; ++i) {
            StepFrames(1, kStep);
            out.push_back(t->localPosition());
        }
        return out;
    }
};

TEST_F(ShakeTweenTest, ShakesOnlyAlongTheAxesWithStrengthAndEndsAtTheOrigin) {
    auto frames = Record(true);
    float maxOffset = 0.0f;
    for (const auto& p : frames) {
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        maxOffset = std::max(maxOffset, std::fabs(p.y - 5.0f));
    }
    // The strength on y is 2, which caps the offset; the lower bound catches a shake that hardly
    // moves.
    EXPECT_GT(maxOffset, 0.2f);
    EXPECT_LE(maxOffset, 2.0f);
    EXPECT_EQ(frames.back(), Vector3(1, 5, 0));
}

TEST_F(ShakeTweenTest, FadeOutShrinksTheShake) {
    auto t = GameObject::Create("Cam")->transform();
    Tween tw = Tween::ShakePosition(t, 2.0f, 1.0f, 10, 90.0f, true);
    tw.Goto(0.0f);
    auto shake = std::dynamic_pointer_cast<ShakeTween>(tw.core());
    ASSERT_TRUE(shake);
    const auto& offsets = shake->offsets();
    ASSERT_EQ(offsets.size(), 21u);  // 10 per second for 2 s, and the return
    EXPECT_EQ(offsets.front(), Vector3::zero());
    EXPECT_EQ(offsets.back(), Vector3::zero());
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
        // Strength 1 on three axes allows a vector of length sqrt(3) at most, and the fade shrinks
        // that in a straight line over the 20 shakes: at i = 10 the limit is 0.866.
        float limit = std::sqrt(3.0f) * (1.0f - static_cast<float>(i) / 20.0f);
        EXPECT_LE(offsets[i].magnitude(), limit + 1e-5f) << i;
    }
    EXPECT_LT(offsets[19].magnitude(), offsets[1].magnitude());
}

TEST_F(ShakeTweenTest, NoRandomnessSwingsBackAndForthOnOneLine) {
    auto t = GameObject::Create("Cam")->transform();
    Tween tw = Tween::ShakePosition(t, 1.0f, Vector3(1, 1, 0), 6, 0.0f, false);
    tw.Goto(0.0f);
    auto shake = std::dynamic_pointer_cast<ShakeTween>(tw.core());
    ASSERT_TRUE(shake);
    const auto& o = shake->offsets();
    // Starts at 2 so that the first pair compared is offsets 1 and 2, and stops before the last
    // entry, which is the return. Without fade-out each swing keeps its full size, so an exact
    // negation can be expected.
    for (size_t i = 2; i + 1 < o.size(); ++i) EXPECT_EQ(o[i], -o[i - 1]) << i;
}

TEST_F(ShakeTweenTest, SameSeedShakesTheSameWay) {
    auto first = Record(true);
    // The second recording comes from a fresh engine and must equal the first vector by vector, so
    // the randomness has to begin from the same state at each engine start.
    RestartEngine();
    auto second = Record(true);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
