#pragma once
// Time: the engine clock. Every value comes from the running engine, and tests
// set each of them (see Engine::clock()).
#include <cstdint>

namespace engine {

// The clock's state; Engine::Step advances it.
struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    int fixedStepCount = 0;
    bool inFixedTimeStep = false;
    // Local wall clock as 100-ns ticks since 0001-01-01 00:00. When fixed, it
    // starts at wallTicks and moves with unscaled frame time; otherwise it reads
    // the machine's local time.
    bool wallClockFixed = false;
    int64_t wallTicks = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // 0 pauses scaled time only; negative values are refused.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static bool inFixedTimeStep();

    // The local wall clock, 100-ns ticks since 0001-01-01 00:00 (no time zone).
    static int64_t NowTicks();
    // Fixes the wall clock at `ticks`; it then moves with unscaled frame time.
    static void SetWallClock(int64_t ticks);
    // Back to the machine's clock.
    static void UseSystemWallClock();

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
};

}  // namespace engine
