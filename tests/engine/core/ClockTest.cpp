/*
 * Checks the engine clock and what hangs on it: scaled and unscaled time, fixed steps, the wall
 * clock, seeded random numbers, application events and saved preferences. Tests feed frames of a
 * chosen length through StepFrames and read the static Time values afterwards. Because that state
 * is static, the assertions within a test build on the frames stepped before them.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ClockTest : public engine::testing::EngineTest {};

// FixedUpdate may run several times or not at all in a frame, so its calls are counted apart from
// Update.
struct Counter : Behaviour {
    int fixed = 0;
    int updates = 0;
    float lastDelta = -1;
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        ++updates;
        lastDelta = Time::deltaTime();
    }
};

TEST_F(ClockTest, ScaledAndUnscaledTimeFollowTheScale) {
    StepFrames(10, 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5);
    Time::SetTimeScale(0.5f);
    // Ten frames of 0.1 s at half scale add 0.5 s of scaled time, 1.0 to 1.5, but a full second of
    // unscaled time, 1.0 to 2.0.
    StepFrames(10, 0.1f);
    EXPECT_NEAR(Time::time(), 1.5f, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(0.0f);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(Time::time(), 1.5f, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 2.5f, 1e-5);
    // A negative scale is reported as an error and the scale reads 0 afterwards, the value it
    // already had.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Time scale"));
}

TEST_F(ClockTest, FixedStepsAccumulateAndFollowTheSetting) {
    auto c = GameObject::Create("C")->AddComponent<Counter>();
    StepFrames(1, 0.0f);  // Start
    StepFrames(10, 0.05f);  // 0.5 s: 25 steps of 0.02
    EXPECT_EQ(c->fixed, 25);
    Time::SetFixedDeltaTime(0.1f);
    StepFrames(10, 0.05f);  // another 0.5 s: 5 steps of 0.1
    EXPECT_EQ(c->fixed, 30);
    // At scale 0 no scaled time builds up, so the fixed count stays at 30.
    Time::SetTimeScale(0.0f);
    StepFrames(10, 0.05f);
    EXPECT_EQ(c->fixed, 30);
}

TEST_F(ClockTest, LongFrameIsCappedForScaledTime) {
    StepFrames(1, 5.0f);
    // Scaled time advances by at most a third of a second per frame, while the unscaled delta
    // keeps the full 5 s.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
}

TEST_F(ClockTest, WallClockIsSetAndMovesWithUnscaledTime) {
    SetWallClock(2026, 12, 30, 23, 59, 59);
    int64_t start = Time::NowTicks();
    EXPECT_EQ(start, engine::testing::TicksOf(2026, 12, 30, 23, 59, 59));
    Time::SetTimeScale(0.0f);
    StepFrames(2, 0.5f);
    // Two frames of 0.5 s make one second on the wall clock even though the time scale is 0.
    EXPECT_EQ(Time::NowTicks() - start, Time::TicksPerSecond);
    // 1970-01-01 is the Unix epoch in ticks.
    EXPECT_EQ(engine::testing::TicksOf(1970, 1, 1), Time::UnixEpochTicks);
}

TEST_F(ClockTest, SystemWallClockIsNearNow) {
    Time::UseSystemWallClock();
    int64_t t = Time::NowTicks();
    // The real date is read here, so the bounds are decades apart.
    EXPECT_GT(t, engine::testing::TicksOf(2024, 1, 1));
    EXPECT_LT(t, engine::testing::TicksOf(2100, 1, 1));
}

TEST_F(ClockTest, SeededRandomRepeats) {
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    float b = Random::Range(0.0f, 1.0f);
    Random::InitState(7);
    // The draws must come in the same order as after the first seeding: integer, then float.
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(-3, 3);
        EXPECT_GE(v, -3);
        // The integer range leaves out its upper bound, yet an empty range such as (5, 5) returns
        // that value.
        EXPECT_LT(v, 3);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(ClockTest, ApplicationEventsReachActiveBehaviours) {
    struct Listener : Behaviour {
        std::vector<std::string> got;
        void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override {
            got.push_back("quit");
            PlayerPrefs::SetInt("quitCount", PlayerPrefs::GetInt("quitCount") + 1);
        }
    };
    auto l = GameObject::Create("L")->AddComponent<Listener>();
    auto off = GameObject::Create("Off")->AddComponent<Listener>();
    // A disabled behaviour misses focus and pause events but still gets the quit event.
    off->SetEnabled(false);
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(true);
    engine().Quit();
    // The second call delivers nothing more: each listener holds a single "quit".
    engine().Quit();
    EXPECT_EQ(l->got, (std::vector<std::string>{"blur", "pause", "quit"}));
    EXPECT_EQ(off->got, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(engine().quitRequested());
    // Quit saved the preferences: a restarted engine reads them back.
    RestartEngine();
    // Each of the two listeners added 1, giving 2; delivering quit twice would have given 4.
    EXPECT_EQ(PlayerPrefs::GetInt("quitCount"), 2);
}

TEST_F(ClockTest, UnsavedPreferencesAreDroppedOnRestart) {
    // Set only in memory: nothing saves it before the restart, unlike the quit path above.
    PlayerPrefs::SetInt("k", 3);
    RestartEngine();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

}  // namespace
