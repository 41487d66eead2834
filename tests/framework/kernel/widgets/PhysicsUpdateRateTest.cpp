/*
 * Checks that PhysicsUpdateRate turns a rate per second into the engine's fixed time step, and
 * that a rate below one is refused with an error.
 */
#include "framework/kernel/widgets/PhysicsUpdateRate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class PhysicsUpdateRateTest : public engine::testing::EngineTest {
protected:
    void Place(int rate) {
        auto go = engine::GameObject::Create("Physics");
        // The object is inactive while the rate is set, so the component first becomes active with
        // the rate under test and not its default.
        go->SetActive(false);
        go->AddComponent<PhysicsUpdateRate>()->updatesPerSecond = rate;
        go->SetActive(true);
        StepFrames(1);
    }
};

TEST_F(PhysicsUpdateRateTest, SetsTheFixedStepFromTheRate) {
    Place(50);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    Place(60);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 60);
}

TEST_F(PhysicsUpdateRateTest, ARateBelowOneIsRefused) {
    Place(0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "updatesPerSecond"));
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace GameFrame
