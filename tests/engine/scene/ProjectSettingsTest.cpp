// The engine-wide settings a game's root applies: stored, readable, clamped, and back to their
// defaults with the engine.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/scene/QualitySettings.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ProjectSettingsTest : public testing::EngineTest {};

TEST_F(ProjectSettingsTest, ShadowSettingsAreStoredAndANegativeOffsetClampsToZero) {
    QualitySettings::SetShadowmaskMode(ShadowmaskMode::Shadowmask);
    QualitySettings::SetShadowProjection(ShadowProjection::CloseFit);
    QualitySettings::SetShadowNearPlaneOffset(3);
    EXPECT_EQ(QualitySettings::shadowmaskMode(), ShadowmaskMode::Shadowmask);
    EXPECT_EQ(QualitySettings::shadowProjection(), ShadowProjection::CloseFit);
    EXPECT_FLOAT_EQ(QualitySettings::shadowNearPlaneOffset(), 3.0f);
    QualitySettings::SetShadowNearPlaneOffset(-1);
    EXPECT_FLOAT_EQ(QualitySettings::shadowNearPlaneOffset(), 0.0f);
    // Both modes were set to something other than their defaults above, so the checks below pass
    // only if Reset really restores them.
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::shadowmaskMode(), ShadowmaskMode::DistanceShadowmask);
    EXPECT_EQ(QualitySettings::shadowProjection(), ShadowProjection::StableFit);
}

TEST_F(ProjectSettingsTest, SleepThresholdCultureAndFrameRateAreStored) {
    Physics::SetSleepThreshold(0.001f);
    EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.001f);
    // A negative threshold is neither refused nor stored: it replaces the earlier 0.001 with 0,
    // the same clamping the shadow offset gets.
    Physics::SetSleepThreshold(-2);
    EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.0f);

    Application::SetCurrentCulture("en-US");
    EXPECT_EQ(Application::currentCulture(), "en-US");
    // An empty name is refused and the culture kept.
    Application::SetCurrentCulture("");
    EXPECT_EQ(Application::currentCulture(), "en-US");

    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // Zero is treated differently from the empty culture name: it does not keep the earlier 60 but
    // reads back as -1. Code that uses the rate as a divisor or a frame time must handle that
    // negative value.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

}  // namespace
}  // namespace engine
