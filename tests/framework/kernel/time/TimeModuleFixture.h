#pragma once
// A started TimeModule on the test engine; Frame() runs one engine frame, then the module's update
// with that frame's times, as a game root's per-frame call does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class TimeModuleFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeModule::ResetForTests();
        // The app's answer while no video plays; a test of the video pause installs its own.
        TimeModule::SetLookVideoQuery([] { return false; });
        MsgDispatcher::ClearEvent();
        CLog::ResetForTests();
        time = std::make_shared<TimeModule>();
        time->Init();
        time->Start();
    }
    void TearDown() override {
        time.reset();
        MsgDispatcher::ClearEvent();
        GameFrameEntry::ResetForTests();
        TimeModule::ResetForTests();
        EngineTest::TearDown();
    }

    void Frame(float dt = kFrame) {
        StepFrames(1, dt);
        time->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Moves the wall clock without running a frame, as time passing while the app is suspended.
    void JumpWallClock(double seconds) {
        SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * engine::Time::TicksPerSecond));
    }

    std::shared_ptr<TimeModule> time;
    std::vector<std::string> events;
};

}  // namespace GameFrame::testing
