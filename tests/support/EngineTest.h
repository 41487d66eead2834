#pragma once
// EngineTest: the fixture every scene-level test uses. Each test gets a fresh
// headless engine with a temporary data root, a fixed random seed, a fixed wall
// clock and a record of the log.
//
//   class MyTest : public engine::testing::EngineTest {};
//   TEST_F(MyTest, Works) {
//       auto go = GameObject::Create("A");
//       StepFrames(3);
//       EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
//   }
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t kSeed = 12345;
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    Engine& engine() { return *engine_; }
    LogCapture& log() { return *log_; }
    const TempDir& dataRoot() const { return *dataRoot_; }

    // Runs `frames` frames of `dt` seconds each.
    void StepFrames(int frames, float dt = kFrame);
    // Runs frames of `dt` until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float dt = kFrame);
    // Fixes the local wall clock at the given date and time.
    void SetWallClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void SetWallClockTicks(int64_t ticks) { Time::SetWallClock(ticks); }

    // Replaces the engine with a fresh one (same data root), as a restart of the app would.
    void RestartEngine();

private:
    std::unique_ptr<TempDir> dataRoot_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Engine> engine_;
};

// Ticks of a local date and time (proleptic Gregorian, 100-ns units since 0001-01-01).
int64_t TicksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace engine::testing
