/*
 * Checks TimeHelper's duration texts, date texts, timestamps and delayed calls. The conversions
 * run through tables of a value and its expected text, including negative values and unit limits.
 * Tests that depend on the current time use the engine's simulated clock, and the delay tests step
 * frames, so nothing really waits.
 */
#include "framework/kernel/time/TimeHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using engine::cs::DateTime;

class TimeHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CLog::ResetForTests();
        UpdateManager::ResetForTests();
    }
    void TearDown() override {
        UpdateManager::ResetForTests();
        EngineTest::TearDown();
    }
};

struct TextCase {
    int32_t value;
    const char* text;
};

TEST_F(TimeHelperTest, ToHHMMSS) {
    // Hours do not wrap into days: 90000 / 3600 is 25. Each part of a negative value keeps its own
    // sign, so -3725 splits into -1, -2 and -5, and the sign takes up one of the two padded
    // places.
    const TextCase cases[] = {
        {3725, "1:02:05"}, {90000, "25:00:00"}, {59, "0:00:59"}, {0, "0:00:00"}, {-5, "0:00:-5"},
        {-3725, "-1:-2:-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeHelper::ToHHMMSS(c.value), c.text);
    }
}

TEST_F(TimeHelperTest, ToDDHHMMSSShowsThreeParts) {
    // Below 86400 the parts are hours, minutes and seconds; from one day on, days push the seconds
    // out. 90061 is 1 day, 1 hour, 1 minute and 1 second, and that last second is not shown.
    const TextCase cases[] = {
        {3725, "01h02m05s"}, {90061, "1d01h01m"}, {86399, "23h59m59s"}, {86400, "1d00h00m"},
        {0, "00h00m00s"},    {864000, "10d00h00m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeHelper::ToDDHHMMSS(c.value), c.text);
    }
}

TEST_F(TimeHelperTest, ToDDHHMMSSByArray) {
    EXPECT_EQ(TimeHelper::ToDDHHMMSSByArray(90061), (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(TimeHelper::ToDDHHMMSSByArray(3725), (std::array<int32_t, 4>{0, 1, 2, 5}));
    // Division truncates toward zero, so -61 gives -1 minute and -1 second instead of -2 minutes
    // and 59 seconds.
    EXPECT_EQ(TimeHelper::ToDDHHMMSSByArray(-61), (std::array<int32_t, 4>{0, 0, -1, -1}));
}

TEST_F(TimeHelperTest, MSecondToString) {
    // Minutes appear only from 60000 ms on, and the seconds are then padded: 5042 gives 5.042 but
    // 65042 gives 1:05.042. Minutes do not roll over into hours.
    const TextCase cases[] = {
        {5042, "5.042"}, {65042, "1:05.042"}, {60000, "1:00.000"}, {7, "0.007"}, {59999, "59.999"},
        {3600000, "60:00.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeHelper::MSecondToString(c.value), c.text);
    }
}

TEST_F(TimeHelperTest, ToMMSS) {
    // The first two elements are printed as minutes and seconds without any carrying, and further
    // ones are ignored. An empty list gives an empty text and no error.
    const std::vector<int32_t> pair = {3, 7};
    const std::vector<int32_t> more = {12, 34, 56};
    const std::vector<int32_t> negative = {-5, 7};
    EXPECT_EQ(TimeHelper::ToMMSS(pair), "03:07");
    EXPECT_EQ(TimeHelper::ToMMSS(more), "12:34");
    EXPECT_EQ(TimeHelper::ToMMSS(negative), "-5:07");
    EXPECT_EQ(TimeHelper::ToMMSS({}), "");
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(TimeHelperTest, ToMMSSOfOneElementStaysInsideIt) {
    const std::vector<int32_t> one = {4};
    // The missing seconds count as 0, and unlike the empty list this logs an error.
    EXPECT_EQ(TimeHelper::ToMMSS(one), "04:00");
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(TimeHelperTest, TimestampsRoundTripOnTheFixedEpoch) {
    EXPECT_EQ(TimeHelper::GetEpoch(), DateTime::FromParts(1970, 1, 1, 8));
    // The values reach past both sides of zero and beyond the int32 maximum, so a conversion
    // through 32 bits would not come back equal.
    for (int64_t s : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{86399}, int64_t{1'780'000'000},
                      int64_t{2'147'483'647}, int64_t{2'200'000'000}, int64_t{-2'147'483'648}}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TimeHelper::ToTimestamp(TimeHelper::ToDateTime(s)), s);
    }
    // The epoch is 08:00, so a full day of seconds ends at 08:00 on the next day and not at
    // midnight.
    EXPECT_EQ(TimeHelper::ToDateTime(86400), DateTime::FromParts(1970, 1, 2, 8));
    // Truncated toward zero on either side of the epoch.
    EXPECT_EQ(TimeHelper::ToTimestamp(DateTime::FromParts(1970, 1, 1, 7, 59, 59, 500)), 0);
    EXPECT_EQ(TimeHelper::ToTimestamp(DateTime::FromParts(1970, 1, 1, 8, 0, 1, 999)), 1);
}

TEST_F(TimeHelperTest, TheEpochDoesNotFollowTheModulesStartTime) {
    TimeModule::SetStartTime(2020, 1, 1);
    EXPECT_EQ(TimeHelper::ToTimestamp(DateTime::FromParts(1970, 1, 2, 8)), 86400);
    // The start time is static and this fixture does not reset it, so leaving it set would shift
    // the clock for later tests.
    TimeModule::ResetForTests();
}

TEST_F(TimeHelperTest, DateTexts) {
    EXPECT_EQ(TimeHelper::ToDateTimeString(86400), "Friday, 02 January 1970");
    // 3661 seconds are 1 hour, 1 minute and 1 second, counted from 08:00.
    EXPECT_EQ(TimeHelper::ToLongTimeString(3661), "Thursday, 01 January 1970 09:01:01");
    EXPECT_EQ(TimeHelper::ToSDKNotificationformat(DateTime::FromParts(2026, 3, 4, 5, 6, 7)), "2026-03-04 05:06:07");
}

TEST_F(TimeHelperTest, NotificationDateAddsTheNonNegativeParts) {
    // Negative parts are skipped one by one, so {-1, 2, -1, 30} adds just 2 hours and 30 seconds.
    // Fractions count, half a day being 12 hours, and sums carry into the next day or month.
    struct Case {
        float days, hours, minutes, seconds;
        const char* text;
    };
    // The fixture's clock: 2026-06-01 12:00:00.
    const Case cases[] = {
        {-1, 2, -1, 30, "2026-06-01 14:00:30"},
        {1, 0, 0, 0, "2026-06-02 12:00:00"},
        {0.5f, 0, 0, 0, "2026-06-02 00:00:00"},
        {0, 0, 90, 0, "2026-06-01 13:30:00"},
        {30, 12, 0, 0, "2026-07-02 00:00:00"},
        {-1, -1, -1, -1, "2026-06-01 12:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeHelper::ToSDKNotificationData(c.days, c.hours, c.minutes, c.seconds), c.text);
    }
}

TEST_F(TimeHelperTest, FixedNotificationDateIsTodayOrLaterAtTheGivenTime) {
    SetWallClock(2026, 12, 31, 22, 15, 0);
    // The time of day replaces the current one, so 09:00 today is accepted even at 22:15. A
    // negative day count means today, and one day ahead crosses into the new year.
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(1, 9, 0, 0), "2027-01-01 09:00:00");
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(-1, 9, 0, 0), "2026-12-31 09:00:00");
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(0, 23, 59, 59), "2026-12-31 23:59:59");
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    // Hour 24 and minute 60 are refused with an empty text and one error each, instead of rolling
    // over.
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(0, 24, 0, 0), "");
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(0, 9, 60, 0), "");
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

TEST_F(TimeHelperTest, DelayCallsOnceAfterScaledSeconds) {
    int calls = 0;
    TimeHelper::Delay(0.5f, engine::Action<>([&] { ++calls; }));
    // Five frames of 0.05 s make 0.25 s, half the delay. Frames at time scale 0 must add nothing,
    // and six more bring the total to 0.30 + 0.25 = 0.55 s, just past 0.5.
    StepFrames(5, 0.05f);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(20, 0.05f);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    StepFrames(6, 0.05f);
    EXPECT_EQ(calls, 1);
    // Further frames would show a callback that repeats.
    StepFrames(20, 0.05f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeHelperTest, AFailingDelayedActionIsLogged) {
    // The exception has to be caught and logged inside the frame; otherwise it would leave
    // StepFrames and fail the test.
    TimeHelper::Delay(0.0f, engine::Action<>([] { throw std::runtime_error("boom"); }));
    StepFrames(3);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace GameFrame
