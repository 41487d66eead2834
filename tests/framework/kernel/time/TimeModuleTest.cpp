/*
 * Checks TimeModule's clock, day boundaries, server time, start time and pause messages against a
 * simulated wall clock. The fixture holds one started module; its Frame steps the engine and then
 * updates the module, while JumpWallClock and SetWallClock move the clock without an update. Start
 * time and server offset are reached through static methods, so the fixture calls ResetForTests
 * before and after each test.
 */
#include "framework/kernel/time/TimeModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/kernel/core/GameFrameEntry.h"
#include "tests/framework/kernel/time/TimeModuleFixture.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using engine::testing::TicksOf;

class TimeModuleTest : public testing::TimeModuleFixture {};

// Works out expected values from wall clock ticks, independently of the module. Zero is 08:00 on 1
// January 1970, so midnight of 2 January gives 16 hours, or 57600.
int64_t SecondsSinceEpoch(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return (TicksOf(y, mo, d, h, mi, s) - TicksOf(1970, 1, 1, 8)) / engine::Time::TicksPerSecond;
}

TEST_F(TimeModuleTest, IsAModuleOfPriority60ThatCompletesItsInitAtOnce) {
    auto module = std::make_shared<TimeModule>();
    int completed = 0;
    // Has to be set before Init, which calls it before returning.
    module->initCompleted = engine::Action<>([&] { ++completed; });
    module->Init();
    EXPECT_EQ(module->Priority(), 60);
    EXPECT_TRUE(module->isInitialized);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "初始化TimeModule完成"));
    module->Shutdown();
    EXPECT_FALSE(module->isInitialized);
}

TEST_F(TimeModuleTest, TheRegistryFindsItByItsFrameworkName) {
    auto module = GameFrameEntry::GetModule<TimeModule>();
    ASSERT_NE(module, nullptr);
    // Lookup by type and by name must give the same object, or callers would work with two
    // separate clocks.
    EXPECT_EQ(GameFrameEntry::GetModule("GameFrame.TimeModule"), module);
}

TEST_F(TimeModuleTest, ClockCountsLocalTimeFromEightOClock1970) {
    SetWallClock(2026, 6, 1, 12, 0, 0);
    const int64_t seconds = SecondsSinceEpoch(2026, 6, 1, 12);
    // GetNowTime is a double in milliseconds, while GetNowTimeInt gives whole seconds.
    EXPECT_DOUBLE_EQ(time->GetNowTime(), static_cast<double>(seconds) * 1000.0);
    EXPECT_EQ(time->GetNowTimeInt(), seconds);
    // Sub-millisecond ticks show in the fraction.
    SetWallClockTicks(TicksOf(2026, 6, 1, 12) + 12'345);
    // A tick is 100 ns, so 12,345 ticks add 1.2345 ms to the reading and nothing to the whole
    // seconds.
    EXPECT_DOUBLE_EQ(time->GetNowTime(), static_cast<double>(seconds) * 1000.0 + 1.2345);
    EXPECT_EQ(time->GetNowTimeInt(), seconds);
}

TEST_F(TimeModuleTest, WholeSecondsTruncateTowardZeroAndRunPast2038) {
    // Five million ticks are half a second, so the clock stands 500 ms before the epoch.
    // Truncation gives 0 seconds where rounding down would give -1.
    SetWallClockTicks(TicksOf(1970, 1, 1, 7, 59, 59) + 5'000'000);
    EXPECT_DOUBLE_EQ(time->GetNowTime(), -500.0);
    EXPECT_EQ(time->GetNowTimeInt(), 0);
    SetWallClock(1970, 1, 1, 7, 0, 0);
    EXPECT_EQ(time->GetNowTimeInt(), -3600);
    SetWallClock(2040, 1, 1);
    // By 2040 the seconds no longer fit an int32, so the result must stay 64 bits wide.
    EXPECT_GT(time->GetNowTimeInt(), int64_t{std::numeric_limits<int32_t>::max()});
    EXPECT_EQ(time->GetNowTimeInt(), SecondsSinceEpoch(2040, 1, 1));
}

TEST_F(TimeModuleTest, DayBoundariesAreTheComingMidnights) {
    struct Case {
        int y, mo, d, h, mi, s;
        int ny, nmo, nd;
    };
    // Exact midnight belongs to the day it starts, so the coming one is a full 86400 seconds away;
    // that is why the upper limit below is inclusive. The other rows cross a year end, reach a
    // leap day and go past 2038.
    const Case cases[] = {
        {2026, 6, 1, 12, 0, 0, 2026, 6, 2},
        {2026, 6, 1, 0, 0, 0, 2026, 6, 2},
        {2026, 6, 1, 23, 59, 59, 2026, 6, 2},
        {2026, 12, 31, 23, 59, 59, 2027, 1, 1},
        {2028, 2, 28, 8, 0, 0, 2028, 2, 29},
        {2040, 1, 1, 0, 0, 1, 2040, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s}));
        SetWallClock(c.y, c.mo, c.d, c.h, c.mi, c.s);
        const int64_t midnight = SecondsSinceEpoch(c.ny, c.nmo, c.nd);
        EXPECT_EQ(TimeModule::GetToDayZeroTime(), midnight);
        // This is the midnight after the coming one, exactly a day later, and not two o'clock.
        EXPECT_EQ(TimeModule::GetNextDayTwoTime(), midnight + 86400);
        EXPECT_GT(TimeModule::GetToDayZeroTime(), time->GetNowTimeInt());
        EXPECT_LE(TimeModule::GetToDayZeroTime() - time->GetNowTimeInt(), 86400);
    }
}

TEST_F(TimeModuleTest, ADailyResetTriggersOnceTheClockPassesMidnight) {
    SetWallClock(2026, 12, 31, 23, 59, 58);
    // Kept from before the frames run, because the method moves on to the next midnight as soon as
    // this one passes; a fresh reading would stay ahead of the clock.
    const int64_t reset = TimeModule::GetToDayZeroTime();
    Frames(60);
    EXPECT_LT(time->GetNowTimeInt(), reset);
    Frames(61);
    EXPECT_GE(time->GetNowTimeInt(), reset);
    EXPECT_EQ(TimeModule::GetToDayZeroTime(), SecondsSinceEpoch(2027, 1, 2));
}

TEST_F(TimeModuleTest, ServerTimeShiftsOnlyTheMillisecondReading) {
    SetWallClock(2026, 6, 1, 12);
    const int64_t local = time->GetNowTimeInt();
    // The server time is given in seconds. Being 100 ahead shifts the millisecond reading by
    // 100,000, while the whole seconds stay local.
    time->SetServerTime(static_cast<double>(local + 100));
    EXPECT_TRUE(TimeModule::ServerTimeSet());
    EXPECT_DOUBLE_EQ(time->GetNowTime(), static_cast<double>(local + 100) * 1000.0);
    EXPECT_EQ(time->GetNowTimeInt(), local);
    // The server reading advances with the local clock.
    JumpWallClock(5);
    EXPECT_DOUBLE_EQ(time->GetNowTime(), static_cast<double>(local + 105) * 1000.0);
}

TEST_F(TimeModuleTest, OnlyTheFirstServerTimeRestartsThePerSecondPass) {
    Frame(1.0f);
    EXPECT_GT(time->LastSecondTime(), 0.0);
    time->SetServerTime(static_cast<double>(time->GetNowTimeInt()));
    // The first server time sets the mark of the last per-second pass back to 0; the later one
    // below must leave it alone.
    EXPECT_EQ(time->LastSecondTime(), 0.0);
    Frame(1.0f);
    const double last = time->LastSecondTime();
    EXPECT_GT(last, 0.0);
    // GetNowTimeInt still reads the local clock, so 50 seconds less gives an offset of about
    // -50,000 ms.
    time->SetServerTime(static_cast<double>(time->GetNowTimeInt() - 50));
    EXPECT_EQ(time->LastSecondTime(), last);
    EXPECT_NEAR(TimeModule::ServerOffset(), -50'000.0, 1.0);
}

TEST_F(TimeModuleTest, StartTimeMovesTheClockUntilTheNextInit) {
    SetWallClock(2026, 6, 1, 12);
    TimeModule::SetStartTime(2026, 6, 1);
    // With zero moved to midnight of the same day, noon reads 12 hours and the coming midnight
    // 86400.
    EXPECT_EQ(time->GetNowTimeInt(), 12 * 3600);
    EXPECT_DOUBLE_EQ(time->GetNowTime(), 12 * 3600 * 1000.0);
    EXPECT_EQ(TimeModule::GetToDayZeroTime(), 86400);
    // Init puts the start time back to the epoch, so a start time set earlier does not survive it.
    time->Init();
    EXPECT_EQ(time->GetNowTimeInt(), SecondsSinceEpoch(2026, 6, 1, 12));
    // 30 February does not exist, so the call logs an error and leaves the start time at the
    // epoch.
    TimeModule::SetStartTime(2026, 2, 30);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "SetStartTime"));
    EXPECT_EQ(TimeModule::StartTime(), TimeModule::Epoch());
}

TEST_F(TimeModuleTest, RealtimeSinceStartupIsTakenAtEachUpdate) {
    Frames(30, 0.1f);
    EXPECT_NEAR(time->RealtimeSinceStartup(), 3000.0, 1.0);
    // These frames run the engine without the module's Update, so the reading stays at 30 * 0.1 s
    // = 3000 ms although another second has passed.
    StepFrames(10, 0.1f);
    EXPECT_NEAR(time->RealtimeSinceStartup(), 3000.0, 1.0);
}

TEST_F(TimeModuleTest, PauseMessagesReachTheModuleUntilItIsGone) {
    int reported = -1;
    time->AddLoopTimer(30, true, LoopTimer::Callback([&](int32_t s) { reported = s; }), true, false);
    // 24 frames of 0.25 s make 6 seconds, well short of the timer's 30, and 6 is the value
    // reported once the pause arrives.
    Frames(24, 0.25f);
    MsgDispatcher::SendMessage("GamePause", {engine::Box(true)});
    EXPECT_EQ(reported, 6);
    // The module has to drop its message handler as it goes, or the next pause would call into a
    // destroyed object.
    time.reset();
    MsgDispatcher::SendMessage("GamePause", {engine::Box(true)});
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(TimeModuleTest, APauseMessageWithoutABooleanIsIgnored) {
    // A message with no argument and one with a boxed int each log one error, and neither may
    // throw or be taken as a pause.
    MsgDispatcher::SendMessage("GamePause");
    MsgDispatcher::SendMessage("GamePause", {engine::Box(3)});
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace GameFrame
