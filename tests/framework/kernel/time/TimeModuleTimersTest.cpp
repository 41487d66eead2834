/*
 * Drives a TimeModule through simulated frames and checks when its timers call back, in what order
 * and with what numbers. Handlers built by the fixture's helpers append text to the shared events
 * list, so comparing that list checks order and count at once. The cases cover end timers with
 * their ticks, free-running ticks, loop timers and engine timers, which share one id counter but
 * run in separate passes of a frame. Several tests rely on a timer being added or dropped at the
 * next pass, so a frame must run before the tables are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/kernel/time/TimeModule.h"
#include "tests/framework/kernel/time/TimeModuleFixture.h"

namespace GameFrame {
namespace {

using engine::Action;
using engine::LogLevel;
using Events = std::vector<std::string>;

// The helpers capture the name by value, because the callback runs long after the caller's string
// is gone.
class TimeModuleTimersTest : public testing::TimeModuleFixture {
protected:
    // Ignores the number passed in, so a completion shows up as the bare name.
    TimeModule::CompleteHandler Done(const std::string& name) {
        return TimeModule::CompleteHandler([this, name](int32_t) { events.push_back(name); });
    }
    // Records the second argument, the remaining time: "tick 2" means the handler was given 2.
    TimeModule::EveryHandle Tick(const std::string& name) {
        return TimeModule::EveryHandle(
            [this, name](int32_t, int32_t remaining) { events.push_back(name + " " + std::to_string(remaining)); });
    }
    // Records the seconds handed to the step callback, which tells a full step ("step 30") from a
    // flushed part ("step 12").
    LoopTimer::Callback Step(const std::string& name) {
        return LoopTimer::Callback([this, name](int32_t s) { events.push_back(name + " " + std::to_string(s)); });
    }
    Action<> Fire(const std::string& name) {
        return Action<>([this, name] { events.push_back(name); });
    }
};

// A refused call returns -1 and uses up no id: five refusals follow id 3, and the next accepted
// timer still gets 4.
TEST_F(TimeModuleTimersTest, IdsComeFromOneCounterAcrossFamilies) {
    EXPECT_EQ(time->SetCountDown(10, Done("a")), 1);
    // An empty loop callback is accepted and takes an id, unlike the empty complete handlers
    // below.
    EXPECT_EQ(time->AddLoopTimer(5, LoopTimer::Callback(), true, true), 2);
    EXPECT_EQ(time->AddVorixTimer(1.0f, true, Action<>()), 3);
    EXPECT_EQ(time->SetCountDown(10, TimeModule::CompleteHandler()), -1);
    EXPECT_EQ(time->SetDeadLine(5, TimeModule::CompleteHandler(), Tick("t")), -1);
    EXPECT_EQ(time->SetEverySecond(TimeModule::EveryHandle(), 1), -1);
    EXPECT_EQ(time->SetEveryMinute(TimeModule::EveryHandle(), 1), -1);
    // The handler is valid here, so the refusal comes from the text, which is not a number; this
    // case is also logged.
    EXPECT_EQ(time->SetDeadLineStr("soon", Done("b")), -1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "SetDeadLineStr"));
    EXPECT_EQ(time->SetEveryMilliSecond(Tick("m"), 1), 4);
    EXPECT_EQ(time->AddVorixEverySecondTimer(true, Action<>()), 5);
    EXPECT_EQ(time->AddVorixEveryMinuteTimer(true, Action<>()), 6);
}

TEST_F(TimeModuleTimersTest, ShutdownClearsTheTablesAndRestartsIds) {
    time->SetCountDown(10, Done("a"), Tick("t"));
    const int32_t loop = time->AddLoopTimer(5, Step("loop"), true, true);
    // The loop timer enters its table during a pass, so without this frame the assertion below
    // would fail.
    Frame();
    ASSERT_TRUE(time->HasLoopTimer(loop));
    time->Shutdown();
    EXPECT_EQ(time->ClockTimerCount(), 0u);
    // Id 1 is the count-down, the first timer made after the counter started; its tick entry must
    // go along with the clock timer.
    EXPECT_FALSE(time->HasTick(1));
    EXPECT_FALSE(time->HasLoopTimer(loop));
    EXPECT_EQ(time->TimerId(), 0);
    time->Init();
    EXPECT_EQ(time->SetCountDown(1, Done("b")), 1);
}

// Remaining time is cut to whole seconds. The per-second passes fall near 0.1, 1.1 and 2.1 s,
// where 2.9, 1.9 and 0.9 s are left, giving 2, 1 and 0 before the end at 3 s.
TEST_F(TimeModuleTimersTest, CountDownTicksRemainingSecondsThenCompletes) {
    const int32_t id = time->SetCountDown(3, Done("done"), Tick("tick"));
    Frames(40, 0.1f);
    EXPECT_EQ(events, (Events{"tick 2", "tick 1", "tick 0", "done"}));
    EXPECT_FALSE(time->HasClockTimer(id));
    EXPECT_FALSE(time->HasTick(id));
}

// With one-second frames the count-down is due exactly on frame 2. Completion removes its tick
// before the per-second pass, so no "tick 0" appears, while the independent ticker still runs in
// that frame.
TEST_F(TimeModuleTimersTest, ADueCountDownCompletesBeforeTheTicksOfItsFrame) {
    time->SetCountDown(2, Done("done"), Tick("tick"));
    time->SetEverySecond(Tick("every"), 0);
    Frames(2, 1.0f);
    EXPECT_EQ(events, (Events{"tick 1", "every 0", "done", "every 0"}));
}

TEST_F(TimeModuleTimersTest, EndTimersFireAtTheirFrame) {
    struct Case {
        const char* name;
        int firstFrame;  // 0.1-second frames
    };
    // An end timer fires on the first frame at or past its end: 250 ms needs three 100 ms frames,
    // since 200 is short and 300 is past. Ends already reached wait for frame 1 instead of firing
    // inside the call.
    const Case cases[] = {
        {"countdown 0", 1},
        {"countdown 1", 10},
        {"countdown ms 250", 3},
        {"deadline in the past", 1},
        {"deadline ms +500", 5},
        {"deadline text +1.5", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the module afresh for each case; the events are cleared too, so that a name left
        // by the last case can't count.
        time->Init();
        events.clear();
        const std::string name = c.name;
        // In milliseconds, as the division by 1000 for the text form below shows.
        const double now = time->GetNowTime();
        if (name == "countdown 0") time->SetCountDown(0, Done(name));
        if (name == "countdown 1") time->SetCountDown(1, Done(name));
        if (name == "countdown ms 250") time->SetCountDownByMillisecond(250, Done(name));
        if (name == "deadline in the past") time->SetDeadLine(time->GetNowTimeInt() - 10, Done(name));
        if (name == "deadline ms +500") time->SetDeadLineMs(now + 500.0, Done(name));
        if (name == "deadline text +1.5") {
            // The text form takes seconds with a fraction, where SetDeadLineMs takes milliseconds.
            time->SetDeadLineStr(std::to_string(now / 1000.0 + 1.5), Done(name));
        }
        // Stops one frame short to prove that nothing fires early; for firstFrame 1 this runs no
        // frames.
        Frames(c.firstFrame - 1, 0.1f);
        EXPECT_TRUE(events.empty());
        Frame(0.1f);
        EXPECT_EQ(events, Events{name});
        EXPECT_EQ(time->ClockTimerCount(), 0u);
    }
}

// Thirty days are 2,592,000 s, or 2,592,000,000 ms, which is more than an int32_t holds
// (2,147,483,647). Arithmetic in 32-bit milliseconds would wrap and could end the timer at once.
TEST_F(TimeModuleTimersTest, ACountDownOfMonthsNeitherOverflowsNorFiresEarly) {
    constexpr int32_t thirtyDays = 30 * 86400;
    time->SetCountDown(thirtyDays, Done("done"), Tick("tick"));
    Frame(1.0f);
    EXPECT_EQ(events, Events{"tick " + std::to_string(thirtyDays - 1)});
    // One second has passed, so the jump brings the elapsed time to two seconds before the end;
    // the next frame adds one more and leaves "tick 1".
    JumpWallClock(thirtyDays - 3);
    Frame(1.0f);
    EXPECT_EQ(events.back(), "tick 1");
    // The jump lands on the end itself and the frame after it goes a second past, so the timer
    // completes.
    JumpWallClock(1);
    Frame(1.0f);
    EXPECT_EQ(events.back(), "done");
}

// Here ticks come each frame and carry milliseconds: 250 - 100 = 150, then 50. The third frame
// passes the end, so it completes without a negative tick.
TEST_F(TimeModuleTimersTest, MillisecondCountDownTicksEveryFrame) {
    time->SetCountDownByMillisecond(250, Done("done"), Tick("tick"));
    Frames(4, 0.1f);
    EXPECT_EQ(events, (Events{"tick 150", "tick 50", "done"}));
}

TEST_F(TimeModuleTimersTest, FreeRunningTicksFireOnceTheirCountAccumulates) {
    struct Case {
        int32_t count;
        int calls;
    };
    // 0.5-second frames for 20 seconds: per-second passes at 0.5, 1.5, ... 19.5; the first
    // pass after creation measures from clock 0, so it calls every entry.
    const Case cases[] = {{0, 20}, {1, 20}, {5, 4}, {1000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // A module of its own for each case, because the opening call depends on no per-second
        // pass having run yet.
        auto module = std::make_shared<TimeModule>();
        module->Init();
        int calls = 0;
        // Starts at -1 so that the 0 checked below must have come from the handler: a tick without
        // an end has no remaining time.
        int32_t lastRemaining = -1;
        module->SetEverySecond(TimeModule::EveryHandle([&](int32_t, int32_t r) {
                                   ++calls;
                                   lastRemaining = r;
                               }),
                               c.count);
        for (int i = 0; i < 40; ++i) {
            // Moves the engine clock first; this module is then updated by hand with the same
            // step.
            StepFrames(1, 0.5f);
            module->Update(0.5f, 0.5f);
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(lastRemaining, 0);
    }
}

// The minute passes run from the first registration, at 60 and 120 s. The second handler joins at
// 30 s but does not shift them, and its count of 2 is reached at the 120 s pass, not 120 s after
// it joined. Unlike per-second ticks, there is no opening call.
TEST_F(TimeModuleTimersTest, MinuteTicksCountFromTheFirstMinuteRegistration) {
    int at = 0;
    time->SetEveryMinute(TimeModule::EveryHandle([&](int32_t, int32_t) { events.push_back("one@" + std::to_string(at)); }), 1);
    Frames(30, 1.0f);
    at = 30;
    time->SetEveryMinute(TimeModule::EveryHandle([&](int32_t, int32_t) { events.push_back("two@" + std::to_string(at)); }), 2);
    // The handlers read "at" by reference, so it is set before the frame runs and names the second
    // being simulated.
    for (at = 31; at <= 125; ++at) Frame(1.0f);
    EXPECT_EQ(events, (Events{"one@60", "one@120", "two@120"}));
}

// The first frame calls at once. Of the ten frames after it, the third, sixth and ninth reach 300
// ms, which makes 1 + 3 = 4 calls.
TEST_F(TimeModuleTimersTest, PerFrameTicksAccumulateMilliseconds) {
    int calls = 0;
    time->SetEveryMilliSecond(TimeModule::EveryHandle([&](int32_t, int32_t) { ++calls; }), 250);
    Frame(0.1f);
    EXPECT_EQ(calls, 1);
    Frames(10, 0.1f);
    // 100 ms a frame: called when 300 ms have accumulated (excess dropped), every third frame.
    EXPECT_EQ(calls, 4);
}

// Both timers are due in the same frame, and the first handler removes the second. A due timer
// must therefore be looked up again before it is called, not run from a list fixed at the start of
// the pass.
TEST_F(TimeModuleTimersTest, RemovingADueCountDownFromAnEarlierHandlerPreventsIt) {
    // Captured by reference, since the id is known only after the first timer is registered.
    int32_t second = 0;
    time->SetCountDown(0, TimeModule::CompleteHandler([&](int32_t) {
        events.push_back("first");
        time->RemoveTime(second);
    }));
    second = time->SetCountDown(0, Done("second"));
    Frames(3);
    EXPECT_EQ(events, Events{"first"});
    EXPECT_FALSE(time->HasClockTimer(second));
}

// A zero-length timer made inside a handler is already due, yet it waits a frame. This keeps a
// handler that re-creates itself from looping forever within one pass.
TEST_F(TimeModuleTimersTest, TimersCreatedByAHandlerWaitForTheNextFrame) {
    time->SetCountDown(0, TimeModule::CompleteHandler([&](int32_t) {
        events.push_back("first");
        time->SetCountDown(0, Done("created"));
    }));
    Frame();
    EXPECT_EQ(events, Events{"first"});
    Frame();
    EXPECT_EQ(events, (Events{"first", "created"}));
}

// The remover was registered first, so it runs first and takes the count-down away in mid-pass.
// The tick already in that pass is still called, with 0 because no end is left to measure against.
// Later passes don't include it.
TEST_F(TimeModuleTimersTest, ATickRemovedEarlierInItsPassStillRunsWithNoRemainingTime) {
    int32_t countdown = 0;
    time->SetEverySecond(TimeModule::EveryHandle([&](int32_t, int32_t) {
                             events.push_back("remover");
                             time->RemoveTime(countdown);
                         }),
                         1);
    countdown = time->SetCountDown(100, Done("done"), Tick("tick"));
    Frame();
    EXPECT_EQ(events, (Events{"remover", "tick 0"}));
    Frames(2, 1.0f);
    EXPECT_EQ(events, (Events{"remover", "tick 0", "remover", "remover"}));
}

TEST_F(TimeModuleTimersTest, LoopTimerStepsAndFlushesOnFocusLoss) {
    // The overload with the extra flag before the callback makes the timer react to GamePause; the
    // last argument picks real time over scaled time.
    time->AddLoopTimer(30, true, Step("step"), true, false);
    Frames(60, 0.5f);
    EXPECT_EQ(events, Events{"step 30"});
    Frames(24, 0.5f);
    // 24 frames of 0.5 s have counted 12 s of the next step, and losing focus hands them over at
    // once.
    MsgDispatcher::SendMessage("GamePause", {engine::Box(true)});
    EXPECT_EQ(events, (Events{"step 30", "step 12"}));
    MsgDispatcher::SendMessage("GamePause", {engine::Box(false)});
    // The flush restarts the step from zero: 59 frames make 29.5 s and stay silent, and the next
    // reaches 30. Had the 12 s been kept, the step would have come after 18 s.
    Frames(59, 0.5f);
    EXPECT_EQ(events.size(), 2u);
    Frame(0.5f);
    EXPECT_EQ(events, (Events{"step 30", "step 12", "step 30"}));
}

// 30 frames of 0.25 s make 7.5 s. Without the flag the pause message flushes nothing, and the
// value, cut to whole seconds, reads 7.
TEST_F(TimeModuleTimersTest, LoopTimerWithoutPauseFlagIgnoresFocusLoss) {
    const int32_t id = time->AddLoopTimer(30, Step("step"), true, true);
    Frames(30, 0.25f);
    MsgDispatcher::SendMessage("GamePause", {engine::Box(true)});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(time->GetLoopTimerValue(id), 7);
}

TEST_F(TimeModuleTimersTest, LoopTimersJoinAndLeaveAtTheNextPass) {
    const int32_t id = time->AddLoopTimer(1, Step("step"), true, true);
    // The timer is still waiting to join, so the pause finds no entry, logs an error and has no
    // effect: the timer goes on to step after one second.
    time->PauseLoopTimer(id);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "PauseLoopTimer，未找到对应ID[" + std::to_string(id) + "]的数据类"));
    EXPECT_FALSE(time->HasLoopTimer(id));
    Frame(0.25f);
    EXPECT_TRUE(time->HasLoopTimer(id));
    Frames(3, 0.25f);
    EXPECT_EQ(events, Events{"step 1"});

    // Six more frames are 1.5 s: one further step and half a second over, which is passed on as 0
    // whole seconds. The -1 shows whether the callback ran.
    int32_t unfinished = -1;
    Frames(6, 0.25f);
    time->RemoveLoopTimer(id, LoopTimer::Callback([&](int32_t s) { unfinished = s; }));
    EXPECT_EQ(unfinished, 0);
    // The onRemoved callback has already run inside the call, but the entry stays in the table
    // until the next pass drops it.
    EXPECT_TRUE(time->HasLoopTimer(id));
    Frame(0.25f);
    EXPECT_FALSE(time->HasLoopTimer(id));
}

// Removal has to reach a timer that hasn't joined the table yet, or it would join at the next pass
// and run on with nobody expecting it.
TEST_F(TimeModuleTimersTest, ALoopTimerRemovedInTheFrameItWasMadeNeverRuns) {
    struct Case {
        const char* name;
        bool startNow;
        bool withOnRemoved;
    };
    const Case cases[] = {
        {"running, with onRemoved", true, true},
        {"running, without onRemoved", true, false},
        {"paused, with onRemoved", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        time->Init();
        events.clear();
        const int32_t id = time->AddLoopTimer(1, Step("step"), c.startNow, true);
        int32_t unfinished = -1;
        time->RemoveLoopTimer(id, c.withOnRemoved ? LoopTimer::Callback([&](int32_t s) { unfinished = s; })
                                                  : LoopTimer::Callback());
        // The callback runs at once with 0 even for a timer that never counted; -1 means that none
        // was given.
        EXPECT_EQ(unfinished, c.withOnRemoved ? 0 : -1);
        // Playing a removed timer must not bring it back. The 3 s that follow would give three
        // steps if it did.
        time->PlayLoopTimer(id);
        Frames(12, 0.25f);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(time->HasLoopTimer(id));
        EXPECT_FALSE(
            log().Contains(LogLevel::Warning, "RemoveLoopTimer，未找到对应ID[" + std::to_string(id) + "]的数据类"));
    }
}

TEST_F(TimeModuleTimersTest, LoopTimerPauseResumeAndReset) {
    const int32_t id = time->AddLoopTimer(100, Step("step"), true, true);
    // These frames count 3 s and also let the timer join, without which the pause below would find
    // nothing.
    Frames(12, 0.25f);
    time->PauseLoopTimer(id);
    Frames(12, 0.25f);
    EXPECT_EQ(time->GetLoopTimerValue(id), 3);
    time->PlayLoopTimer(id);
    Frames(8, 0.25f);
    EXPECT_EQ(time->GetLoopTimerValue(id), 5);
    time->ResetLoopTimer(id);
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);
    // No errors means that pause, play, value and reset all found their entry.
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(TimeModuleTimersTest, UnknownLoopTimerIdsLogTheirErrors) {
    time->PauseLoopTimer(99);
    time->PlayLoopTimer(99);
    time->ResetLoopTimer(99);
    EXPECT_EQ(time->GetLoopTimerValue(99), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "PauseLoopTimer，未找到对应ID[99]的数据类"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "PlayLoopTimer错误，未找到对应ID[99]的数据类"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "ResetLoopTimer，未找到对应ID[99]的数据类"));
    // Three errors are matched by text above; the fourth comes from GetLoopTimerValue, which
    // returns 0 for an unknown id.
    EXPECT_EQ(log().Count(LogLevel::Error), 4);
}

// 957 frames of 0.1 s are 95.7 s, which must read as 95 and not round up to 96.
TEST_F(TimeModuleTimersTest, LoopTimerValueTruncatesCountedScaledTime) {
    const int32_t id = time->AddLoopTimer(1000, Step("step"), true, true);
    Frames(957, 0.1f);
    EXPECT_EQ(time->GetLoopTimerValue(id), 95);
}

TEST_F(TimeModuleTimersTest, RealTimeLoopTimersStopWhileAVideoIsWatched) {
    bool watching = true;
    // The query reads the local by reference, so clearing it later resumes the real-time timer
    // without another call.
    TimeModule::SetLookVideoQuery([&] { return watching; });
    const int32_t real = time->AddLoopTimer(5, Step("real"), true, false);
    const int32_t scaled = time->AddLoopTimer(5, Step("scaled"), true, true);
    Frames(24, 0.25f);
    EXPECT_EQ(time->GetLoopTimerValue(real), 0);
    EXPECT_EQ(time->GetLoopTimerValue(scaled), 6);
    EXPECT_EQ(events, Events{"scaled 5"});
    watching = false;
    // Five more seconds take the scaled timer from 6 to 11 s, with its second step at 10. The
    // real-time one starts from 0 and steps at 5, a second later, hence the order below.
    Frames(20, 0.25f);
    EXPECT_EQ(time->GetLoopTimerValue(real), 5);
    EXPECT_EQ(events, (Events{"scaled 5", "scaled 5", "real 5"}));
}

TEST_F(TimeModuleTimersTest, RealTimeLoopTimerStepsOnRealTimeButTotalsScaledTime) {
    engine::Time::SetTimeScale(0.0f);
    const int32_t id = time->AddLoopTimer(2, Step("step"), true, false);
    Frames(9, 0.25f);
    EXPECT_EQ(events, Events{"step 2"});
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);
}

TEST_F(TimeModuleTimersTest, EngineTimersFireAfterTheirInterval) {
    struct Case {
        const char* name;
        float interval;
        bool scaled;
        float timeScale;
        int firesAfterFrames;  // 0.25-second frames; 0 = never within 50
    };
    const Case cases[] = {
        {"instant", 0.0f, true, 1.0f, 1},
        {"half second scaled", 0.5f, true, 1.0f, 2},
        {"half second at half speed", 0.5f, true, 0.5f, 4},
        {"paused scaled", 0.5f, true, 0.0f, 0},
        {"paused but unscaled", 0.5f, false, 0.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        time->Init();
        events.clear();
        const int32_t id = time->AddVorixTimer(c.interval, c.scaled, Fire("fire"));
        int firedAt = 0;
        for (int frame = 1; frame <= 50 && firedAt == 0; ++frame) {
            Frame(0.25f);
            if (!events.empty()) firedAt = frame;
        }
        EXPECT_EQ(firedAt, c.firesAfterFrames);
        if (firedAt != 0) {
            // A fired one-shot stays in the table for the rest of its frame and is dropped by the
            // next pass, without firing again.
            EXPECT_TRUE(time->HasVorixTimer(id));
            Frame(0.25f);
            EXPECT_FALSE(time->HasVorixTimer(id));
            EXPECT_EQ(events.size(), 1u);
        }
    }
}

// The progress value is the time elapsed, not the time left. The last report comes in the firing
// frame, and the two frames after it add none.
TEST_F(TimeModuleTimersTest, EngineTimerReportsProgressEveryFrame) {
    std::vector<float> ticks;
    time->AddVorixTimer(0.75f, false, Fire("fire"), Action<float>([&](float t) { ticks.push_back(t); }));
    Frames(5, 0.25f);
    EXPECT_EQ(ticks, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(events, Events{"fire"});
}

// A frame of 2.5 s owes two firings. The first comes at once and the second in the next frame,
// even though that frame takes no time; the 0.5 s left over is too short for a third.
TEST_F(TimeModuleTimersTest, ARepeatingEngineTimerCatchesUpOneFiringPerFrame) {
    time->AddVorixEverySecondTimer(false, Fire("tick"));
    Frame(2.5f);
    EXPECT_EQ(events.size(), 1u);
    Frame(0.0f);
    EXPECT_EQ(events.size(), 2u);
    Frame(0.0f);
    EXPECT_EQ(events.size(), 2u);
}

// The first four timers are removed before a pass has seen them, one for each way of creating
// them, and must leave no trace. The last one runs first, to show that removal also stops a timer
// already firing.
TEST_F(TimeModuleTimersTest, RemovingAnEngineTimerTakesEffectAtTheNextPass) {
    const int32_t fresh = time->AddVorixTimer(0.0f, true, Fire("fresh"));
    time->RemoveVorixTimer(fresh);
    const int32_t freshRepeating = time->AddVorixEverySecondTimer(false, Fire("fresh repeating"));
    time->RemoveVorixTimer(freshRepeating);
    const int32_t freshMinute = time->AddVorixEveryMinuteTimer(false, Fire("fresh minute"));
    time->RemoveVorixTimer(freshMinute);
    const int32_t freshWithCompanion =
        time->AddVorixTimer(2.0f, false, Fire("fresh one-shot"), Action<float>(), Fire("fresh companion"));
    time->RemoveVorixTimer(freshWithCompanion);
    const int32_t running = time->AddVorixEverySecondTimer(false, Fire("running"));
    Frame(0.5f);
    EXPECT_TRUE(events.empty());
    for (int32_t id : {fresh, freshRepeating, freshMinute, freshWithCompanion}) EXPECT_FALSE(time->HasVorixTimer(id));
    Frames(2, 0.5f);
    EXPECT_EQ(events, Events{"running"});
    time->RemoveVorixTimer(running);
    Frames(4, 0.5f);
    // Long enough for a minute timer that survived its removal to fire as well.
    Frames(120, 1.0f);
    EXPECT_EQ(events, Events{"running"});
    EXPECT_FALSE(time->HasVorixTimer(running));
}

// The companion fires at 1, 2 and 3 s and ends with the one-shot at 3.5 s. The frames run on to 10
// s, so one left behind would add more entries.
TEST_F(TimeModuleTimersTest, AOneShotsSecondCompanionStopsWithIt) {
    time->AddVorixTimer(3.5f, false, Fire("done"), Action<float>(), Fire("second"));
    Frames(20, 0.5f);
    EXPECT_EQ(events, (Events{"second", "second", "second", "done"}));
}

TEST_F(TimeModuleTimersTest, MinuteEngineTimerFiresEverySixtySeconds) {
    time->AddVorixEveryMinuteTimer(false, Fire("minute"));
    Frames(119, 1.0f);
    EXPECT_EQ(events, Events{"minute"});
    Frame(1.0f);
    EXPECT_EQ(events, (Events{"minute", "minute"}));
}

// The timers are added in a different order from the one expected, so the result shows the fixed
// order of the passes and not that of registration. A one-second frame makes all five due
// together.
TEST_F(TimeModuleTimersTest, OneFramePassOrderAcrossFamilies) {
    time->AddVorixTimer(0.0f, false, Fire("engine"));
    time->AddLoopTimer(1, Step("loop"), true, false);
    time->SetCountDown(0, Done("countdown"));
    time->SetEverySecond(Tick("second"), 1);
    time->SetEveryMilliSecond(Tick("frame"), 1);
    Frame(1.0f);
    EXPECT_EQ(events, (Events{"countdown", "second 0", "frame 0", "loop 1", "engine"}));
}

}  // namespace
}  // namespace GameFrame
