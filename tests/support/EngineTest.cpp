/*
 * Builds and tears down the engine that each scene-level test runs in, and moves its time forward
 * by stepping whole frames. SetUp creates the data root and the log capture before the engine, and
 * TearDown releases the engine first. The wall clock is separate from the frame clock: it is set
 * from a date turned into ticks, and a restart carries it over.
 */
#include "tests/support/EngineTest.h"

#include "engine/anim/AnimComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneComponents.h"

namespace engine::testing {

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // Days from 0001-01-01 by the civil-from-days method.
    int y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative year is shifted by 399 to round down to its
    // 400-year era.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    // Counts months from March, so the leap day ends the year: March gives 0, January 10, February
    // 11.
    int mp = (month + 9) % 12;
    int doy = (153 * mp + 2) / 5 + day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t daysFromCivil0 = static_cast<int64_t>(era) * 146097 + doe;  // days since 0000-03-01
    int64_t days = daysFromCivil0 - 306;                                // 0001-01-01 is day 306
    int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return secs * Time::TicksPerSecond;
}

void EngineTest::SetUp() {
    dataRoot_ = std::make_unique<TempDir>();
    Log::ResetForTests();
    log_ = std::make_unique<LogCapture>();
    EngineOptions options;
    options.dataRoot = dataRoot_->str();
    options.seed = kSeed;
    engine_ = std::make_unique<Engine>(options);
    // As the app does at start-up: views in tests may name scene, physics and animation components.
    RegisterSceneComponents();
    RegisterPhysicsComponents();
    RegisterAnimComponents();
    SetWallClock(2026, 6, 1, 12, 0, 0);
}

void EngineTest::TearDown() {
    engine_.reset();
    log_.reset();
    Log::ResetForTests();
    Paths::ResetForTests();
    dataRoot_.reset();
}

void EngineTest::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void EngineTest::StepSeconds(float seconds, float dt) {
    // The small slack stops rounding in the summed frame times from costing an extra frame.
    double until = engine_->clock().unscaledTime + seconds - 1e-6;
    while (engine_->clock().unscaledTime < until) engine_->Step(dt);
}

void EngineTest::SetWallClock(int year, int month, int day, int hour, int minute, int second) {
    Time::SetWallClock(TicksOf(year, month, day, hour, minute, second));
}

void EngineTest::RestartEngine() {
    // Read before the old engine goes, so the new one resumes at the same wall time.
    int64_t wall = Time::NowTicks();
    engine_.reset();
    EngineOptions options;
    options.dataRoot = dataRoot_->str();
    options.seed = kSeed;
    engine_ = std::make_unique<Engine>(options);
    Time::SetWallClock(wall);
}

}  // namespace engine::testing
