#include "app/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/QualitySettings.h"

namespace {

// A clock the test sets: waiting moves it on by the time asked for (plus an optional oversleep),
// a frame's work moves it on by the frame's cost.
struct FakeClock {
    double now = 100.0;
    double oversleep = 0.0;
    std::vector<double> waits;
    app::FramePacer Pacer(double displayFrame) {
        return app::FramePacer([this] { return now; },
                               [this](double s) {
                                   waits.push_back(s);
                                   now += s + oversleep;
                               },
                               displayFrame);
    }
};

class FramePacerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Application::Reset(); }
};

TEST_F(FramePacerTest, TargetFrameRateSetsTheFramesPerSecondWhateverTheDisplay) {
    struct Case {
        int target;
        double display;
        double work;
        double expected;
    };
    const Case cases[] = {
        {60, 1.0 / 144.0, 0.004, 1.0 / 60.0},  // fast display, the game asks for 60
        {30, 1.0 / 60.0, 0.010, 1.0 / 30.0},
        {-1, 1.0 / 75.0, 0.002, 1.0 / 75.0},  // no target: the display's rate
        {60, 1.0 / 60.0, 0.050, 0.050},       // a slow frame waits for nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        engine::Application::SetTargetFrameRate(c.target);
        FakeClock clock;
        app::FramePacer pacer = clock.Pacer(c.display);
        const double start = clock.now;
        constexpr int kFrames = 120;
        for (int i = 0; i < kFrames; ++i) {
            clock.now += c.work;
            EXPECT_NEAR(pacer.NextFrame(), c.expected, 1e-6);
        }
        // The loop ran kFrames frames in kFrames periods of the clock: paced, not just stepped.
        EXPECT_NEAR(clock.now - start, kFrames * c.expected, 1e-6);
    }
}

TEST_F(FramePacerTest, GameChangingItsTargetIsHonouredFromTheNextFrame) {
    engine::Application::SetTargetFrameRate(30);
    FakeClock clock;
    app::FramePacer pacer = clock.Pacer(1.0 / 120.0);
    EXPECT_NEAR(pacer.NextFrame(), 1.0 / 30.0, 1e-6);
    engine::Application::SetTargetFrameRate(60);
    EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(pacer.FramePeriod(), 1.0 / 60.0, 1e-12);
}

TEST_F(FramePacerTest, ReportedFrameTimeFollowsTheClockWhenTheWaitOversleeps) {
    engine::Application::SetTargetFrameRate(60);
    FakeClock clock;
    clock.oversleep = 0.002;
    app::FramePacer pacer = clock.Pacer(1.0 / 60.0);
    const double start = clock.now;
    double reported = 0;
    for (int i = 0; i < 60; ++i) reported += pacer.NextFrame();
    // The game's time never runs ahead of or behind the clock.
    EXPECT_NEAR(reported, clock.now - start, 1e-6);
}

TEST_F(FramePacerTest, ClockMovedBackReportsNoNegativeFrame) {
    engine::Application::SetTargetFrameRate(60);
    FakeClock clock;
    app::FramePacer pacer = clock.Pacer(1.0 / 60.0);
    pacer.NextFrame();
    clock.now -= 10.0;
    clock.waits.clear();
    const float dt = pacer.NextFrame();
    EXPECT_GE(dt, 0.0f);
    // No ten-second wait for the gap.
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_LE(clock.waits[0], 1.0 / 60.0 + 1e-9);
    EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60.0, 1e-6);
}

}  // namespace
