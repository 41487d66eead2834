/*
 * Verifies that the component turns its object about the y axis at 100 degrees per second of
 * scaled time, using fixed steps.
 */
#include "framework/ui/widgets/Rotate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class RotateTest : public engine::testing::EngineTest {};

TEST_F(RotateTest, TurnsAboutYAt100DegreesPerSecond) {
    auto go = engine::GameObject::Create("Spinner");
    go->AddComponent<Rotate>();
    // A frame of zero length lets the component start up without turning.
    StepFrames(1, 0.0f);
    StepSeconds(0.9f, 0.1f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 0.1f);
    // The total is now 3.6 s, or 360 degrees. The forward vector is compared because an angle near
    // a full turn may read as either 0 or 360.
    StepSeconds(2.7f, 0.1f);
    const auto forward = go->transform()->rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
}

TEST_F(RotateTest, StandsStillAtTimeScaleZero) {
    auto go = engine::GameObject::Create("Spinner");
    go->AddComponent<Rotate>();
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace GameFrame
