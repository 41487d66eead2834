/*
 * Runs frames at fixed rates and checks when QualityCheck lowers the quality level. Slow time adds
 * up in lowFrameTime, and about thirty seconds of it cost one level and start the count again; a
 * fast stretch clears it.
 */
#include "framework/kernel/widgets/QualityCheck.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/QualitySettings.h"
#include "framework/kernel/widgets/QualitySettings.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class QualityCheckTest : public engine::testing::EngineTest {
protected:
    // Each case starts at the highest level, so every step down shows.
    void SetUp() override {
        // The base sets the engine up, so it must run before a level is chosen.
        EngineTest::SetUp();
        QualitySettings::SetQualityLevel(QualitySettings::LevelCount - 1);
    }
    engine::Ref<QualityCheck> MakeCheck() { return engine::GameObject::Create("Quality")->AddComponent<QualityCheck>(); }
};

TEST_F(QualityCheckTest, SteadyFastFramesKeepTheLevel) {
    auto check = MakeCheck();
    StepSeconds(10, 1.0f / 60);
    EXPECT_NEAR(check->realtimeFPS, 60.0f, 0.5f);
    EXPECT_EQ(check->lowFrameTime, 0.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::LevelCount - 1);
}

// 29.9 s is still too short; 0.2 s more crosses thirty and drops one level. The slow time then
// starts over, so the next drop needs another thirty seconds and doesn't follow on the next frame.
TEST_F(QualityCheckTest, SlowFramesStepTheLevelDownEveryThirtySeconds) {
    const int top = QualitySettings::LevelCount - 1;
    auto check = MakeCheck();
    StepSeconds(29.9f, 1.0f / 30);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), top);
    StepSeconds(0.2f, 1.0f / 30);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), top - 1);
    EXPECT_LT(check->lowFrameTime, 0.2f);
    StepSeconds(30.05f, 1.0f / 30);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), top - 2);
}

// There is no level below 0, yet the count must still restart, or the check would try again on
// each later pass.
TEST_F(QualityCheckTest, LevelZeroOnlyResetsTheSlowTime) {
    QualitySettings::SetQualityLevel(0);
    auto check = MakeCheck();
    StepSeconds(30.1f, 1.0f / 20);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_LT(check->lowFrameTime, 0.2f);
}

TEST_F(QualityCheckTest, OneFastWindowResetsTheSlowTime) {
    auto check = MakeCheck();
    StepSeconds(20, 1.0f / 30);
    EXPECT_GT(check->lowFrameTime, 19.0f);
    // Long enough for a measurement made of fast frames alone, which clears the slow time.
    StepSeconds(1.6f, 1.0f / 60);
    EXPECT_EQ(check->lowFrameTime, 0.0f);
    // Slow frames add up to 40 s over the test, but neither run reaches thirty, so the level
    // holds.
    StepSeconds(20, 1.0f / 30);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::LevelCount - 1);
}

// The check lowers the engine's level, the one the drawing back end and the game roots use.
TEST_F(QualityCheckTest, TheLevelLoweredIsTheEnginesOwn) {
    // The returned reference can be dropped, as the component lives on with its game object.
    MakeCheck();
    StepSeconds(30.2f, 1.0f / 30);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), QualitySettings::LevelCount - 2);
}

}  // namespace
}  // namespace GameFrame
