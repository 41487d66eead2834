#include "framework/resources/net/DownloadCounter.h"

#include <gtest/gtest.h>

#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {
namespace {

TEST(DownloadCounter, SpeedOverTheSlidingWindowAsTimePasses) {
    DownloadCounter counter(1.0f, 10.0f);
    counter.RecordDownloadedLength(1'000'000);
    struct Step {
        int update;
        float speed;
    };
    // Updates of 0.5 s: speed recomputed about once a second, over the time counted so far.
    const Step expected[] = {{1, 2'000'000.0f}, {2, 1'000'000.0f}, {3, 1'000'000.0f}, {4, 500'000.0f},
                             {6, 1'000'000.0f / 3.0f}, {19, 1'000'000.0f / 9.0f}, {20, 0.0f}};
    int update = 0;
    for (const auto& step : expected) {
        while (update < step.update) {
            counter.Update(0.5f, 0.5f);
            ++update;
        }
        SCOPED_TRACE(update);
        EXPECT_FLOAT_EQ(counter.CurrentSpeed(), step.speed);
    }
    EXPECT_EQ(counter.RecordCount(), 0);
}

TEST(DownloadCounter, DeltasShareANodeUntilItIsOneUpdateIntervalOld) {
    DownloadCounter counter(1.0f, 10.0f);
    for (int i = 0; i < 5; ++i) {
        counter.RecordDownloadedLength(100);
        counter.Update(0.2f, 0.2f);
    }
    EXPECT_EQ(counter.RecordCount(), 1);
    counter.RecordDownloadedLength(100);
    EXPECT_EQ(counter.RecordCount(), 2);
    counter.RecordDownloadedLength(0);
    counter.RecordDownloadedLength(-5);
    EXPECT_EQ(counter.RecordCount(), 2);
}

TEST(DownloadCounter, OnlyUnscaledTimeCounts) {
    DownloadCounter counter(1.0f, 10.0f);
    counter.RecordDownloadedLength(1000);
    // A paused game clock: scaled time 0.
    counter.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 2000.0f);
    counter.Update(100.0f, 0.0f);
    EXPECT_EQ(counter.RecordCount(), 1);
}

TEST(DownloadCounter, SettingAnIntervalResetsTheSpeed) {
    DownloadCounter counter(1.0f, 10.0f);
    counter.RecordDownloadedLength(1000);
    counter.Update(0.5f, 0.5f);
    ASSERT_GT(counter.CurrentSpeed(), 0.0f);
    counter.SetUpdateInterval(2.0f);
    EXPECT_EQ(counter.CurrentSpeed(), 0.0f);
    EXPECT_EQ(counter.RecordCount(), 0);
    counter.RecordDownloadedLength(1000);
    counter.Update(0.5f, 0.5f);
    counter.SetRecordInterval(5.0f);
    EXPECT_EQ(counter.CurrentSpeed(), 0.0f);
    EXPECT_EQ(counter.UpdateInterval(), 2.0f);
    EXPECT_EQ(counter.RecordInterval(), 5.0f);
}

TEST(DownloadCounter, NonPositiveIntervalsAreRefused) {
    struct Case {
        float update;
        float record;
        const char* message;
    };
    const Case cases[] = {{0.0f, 10.0f, "Update interval is invalid."},
                          {-1.0f, 0.0f, "Update interval is invalid."},
                          {1.0f, 0.0f, "Record interval is invalid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            DownloadCounter counter(c.update, c.record);
            FAIL();
        } catch (const GameFrameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    DownloadCounter counter(1.0f, 10.0f);
    EXPECT_THROW(counter.SetUpdateInterval(0.0f), GameFrameException);
    EXPECT_THROW(counter.SetRecordInterval(-2.0f), GameFrameException);
    EXPECT_EQ(counter.UpdateInterval(), 1.0f);
}

}  // namespace
}  // namespace GameFrame
