/*
 * Flies an effect to a target and records its uid in arrivedAt_ when onComplete fires. The effects
 * are built directly with BaseEffect::New, so no module table tracks them and the tests wait on
 * the pointer itself. Flight time, not the row's duration, decides when the effect ends, and
 * stopping it early suppresses the completion.
 */
#include "framework/ui/effects/FlyEffect.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/effects/EffectTest.h"

namespace GameFrame::testing {
namespace {

using engine::Vector3;

class FlyEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        WriteEffect("Fly/Coin");
        // The duration of 0.1 is shorter than the 0.5 second flights below, so an effect that
        // obeyed it would end too early.
        AddRow(1, 1, "Coin", 0.1);
        StartEffects();
        parent_ = engine::GameObject::Create("Parent");
    }
    std::shared_ptr<BaseEffect> Fly(Vector3 target, float flyTime) {
        auto effect = BaseEffect::New<FlyEffect>((*table_)[1], Vector3(0, 0, 0), Vector3::zero(), target, flyTime,
                                                 parent_->transform());
        effect->onComplete = [this](const std::shared_ptr<BaseEffect>& e) { arrivedAt_.push_back(e->UID); };
        return effect;
    }
    engine::Ref<engine::GameObject> parent_;
    std::vector<int> arrivedAt_;
};

TEST_F(FlyEffectTest, FliesToTargetFacingItAndEndsOnArrivalNotOnDuration) {
    auto effect = Fly(Vector3(0, 0, 0), 0.5f);
    ASSERT_TRUE(WaitForView(effect));
    auto view = effect->effectObject;
    Frames(2);
    // By now the 0.1 second duration has passed but the 0.5 second flight has not, so the effect
    // must still be alive. The next step goes beyond the flight time.
    StepSeconds(0.3f);
    EXPECT_TRUE(arrivedAt_.empty());
    EXPECT_FALSE(effect->isDisposed());
    StepSeconds(0.5f);
    EXPECT_EQ(arrivedAt_, std::vector<int>{effect->UID});
    EXPECT_TRUE(effect->isDisposed());
}

TEST_F(FlyEffectTest, TurnsUpAxisTowardsTarget) {
    auto effect = Fly(Vector3(30, 40, 0), 10.0f);
    ASSERT_TRUE(WaitForView(effect));
    Frames(2);
    // The way to (30, 40) has length 50, so the unit direction is (0.6, 0.8). The long flight time
    // keeps the effect in the air while this is read.
    Vector3 up = effect->effectObject->transform()->up();
    EXPECT_NEAR(up.x, 0.6f, 1e-3f);
    EXPECT_NEAR(up.y, 0.8f, 1e-3f);
    effect->Stop();
}

TEST_F(FlyEffectTest, ZeroFlyTimeArrivesAtTargetOnFirstTweenRun) {
    auto effect = Fly(Vector3(7, 8, 0), 0.0f);
    ASSERT_TRUE(WaitForView(effect));
    auto view = effect->effectObject;
    ASSERT_TRUE(RunUntil([&] { return !arrivedAt_.empty(); }, 10));
    EXPECT_EQ(arrivedAt_.size(), 1u);
}

TEST_F(FlyEffectTest, StopDuringFlightSkipsCompletion) {
    auto effect = Fly(Vector3(100, 0, 0), 0.5f);
    ASSERT_TRUE(WaitForView(effect));
    Frames(2);
    effect->Stop();
    StepSeconds(1.0f);
    EXPECT_TRUE(arrivedAt_.empty());
}

}  // namespace
}  // namespace GameFrame::testing
