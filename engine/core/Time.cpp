/*
 * Answers time queries from the running engine's Clock, or from a static idle one when no engine
 * runs. Nothing here advances a clock; the setters only store values into it. Some getters switch
 * to the fixed-step values while inFixedTimeStep is set, so the same call can serve both frame and
 * fixed-step code.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Looked up on each call, so a reference never outlasts its engine. Values set while no engine
// runs land in the idle clock.
Clock& C() {
    static Clock idle;
    Engine* e = Engine::Current();
    return e ? e->clock() : idle;
}

int64_t SystemLocalTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto us = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(us / 1'000'000);
    std::tm local{};
    localtime_r(&secs, &local);
    // Microseconds times 10 give 100-ns ticks. At the Unix epoch with a local offset of 3600 s,
    // this adds 36'000'000'000 ticks to UnixEpochTicks.
    return Time::UnixEpochTicks + (us + static_cast<int64_t>(local.tm_gmtoff) * 1'000'000) * 10;
}
}  // namespace

float Time::deltaTime() { return C().inFixedTimeStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too; scale < 0 would let it through.
    if (!(scale >= 0.0f)) {
        Log::Error("Time scale must be zero or positive.");
        return;
    }
    C().timeScale = scale;
}
float Time::time() { return static_cast<float>(C().inFixedTimeStep ? C().fixedTime : C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return C().realtimeSinceStartup; }
int Time::frameCount() { return C().frameCount; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // Zero is refused here, unlike for the time scale, and so is NaN.
    if (!(step > 0.0f)) {
        Log::Error("Fixed time step must be positive.");
        return;
    }
    C().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
bool Time::inFixedTimeStep() { return C().inFixedTimeStep; }

int64_t Time::NowTicks() { return C().wallClockFixed ? C().wallTicks : SystemLocalTicks(); }

void Time::SetWallClock(int64_t ticks) {
    C().wallClockFixed = true;
    C().wallTicks = ticks;
}

void Time::UseSystemWallClock() { C().wallClockFixed = false; }

}  // namespace engine
