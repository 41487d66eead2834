/*
 * Checks TimeSpan, a signed count of ticks, from construction through components, totals and
 * arithmetic to formatting. Expected values are mostly built from the class's own TicksPer
 * constants. Out-of-range results are expected to stop at the minimum or maximum instead of
 * wrapping, and an unusable format falls back to the standard text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/cs/TimeSpan.h"

namespace engine::cs {
namespace {

constexpr int64_t kMs = TimeSpan::TicksPerMillisecond;

TEST(TimeSpan, FromUnitsRoundsToNearestMillisecond) {
    // Halves of a millisecond go away from zero: 2.5 gives 3 and -2.5 gives -3. Parts may exceed
    // their usual range and carry over, as with 25 hours and 61 minutes, 1561 minutes in total.
    // NaN gives zero.
    const struct {
        TimeSpan actual;
        int64_t expectedTicks;
    } cases[] = {
        {TimeSpan::FromSeconds(90.5), 90500 * kMs},
        {TimeSpan::FromMilliseconds(2.5), 3 * kMs},
        {TimeSpan::FromMilliseconds(-2.5), -3 * kMs},
        {TimeSpan::FromMilliseconds(0.4), 0},
        {TimeSpan::FromMilliseconds(0.9999), kMs},
        {TimeSpan::FromMinutes(1.5), 90000 * kMs},
        {TimeSpan::FromHours(1), TimeSpan::TicksPerHour},
        {TimeSpan::FromDays(0.5), 12 * TimeSpan::TicksPerHour},
        {TimeSpan::FromParts(1, 2, 3, 4, 5), TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour +
                                                 3 * TimeSpan::TicksPerMinute + 4 * TimeSpan::TicksPerSecond +
                                                 5 * kMs},
        {TimeSpan::FromParts(0, 0, 0, -90), -90 * TimeSpan::TicksPerSecond},
        {TimeSpan::FromParts(0, 25, 61, 0), (25 * 60 + 61) * TimeSpan::TicksPerMinute},
        {TimeSpan::FromSeconds(std::nan("")), 0},
        {TimeSpan::FromDays(1e20), INT64_MAX},
        {TimeSpan::FromDays(-1e20), INT64_MIN},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        EXPECT_EQ(c.actual.Ticks(), c.expectedTicks);
    }
}

TEST(TimeSpan, ComponentsKeepTheSign) {
    const TimeSpan t = TimeSpan::FromParts(-1, -2, -3, -4, -5);
    EXPECT_EQ(t.Days(), -1);
    EXPECT_EQ(t.Hours(), -2);
    EXPECT_EQ(t.Minutes(), -3);
    EXPECT_EQ(t.Seconds(), -4);
    EXPECT_EQ(t.Milliseconds(), -5);
    // The sign is on each component, so -90 seconds reads as -1 minute and -30 seconds, which add
    // up to the total.
    const TimeSpan u = TimeSpan::FromSeconds(-90);
    EXPECT_EQ(u.Minutes(), -1);
    EXPECT_EQ(u.Seconds(), -30);
    EXPECT_EQ(u.TotalSeconds(), -90.0);
}

TEST(TimeSpan, TotalsAreFractional) {
    const TimeSpan t = TimeSpan::FromHours(36);
    EXPECT_EQ(t.TotalDays(), 1.5);
    EXPECT_EQ(t.TotalHours(), 36.0);
    EXPECT_EQ(t.TotalMinutes(), 2160.0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    // A millisecond has 10000 ticks, so 15 ticks are 0.0015 of one.
    EXPECT_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
}

TEST(TimeSpan, ArithmeticSaturatesInsteadOfOverflowing) {
    const TimeSpan a = TimeSpan::FromSeconds(10), b = TimeSpan::FromSeconds(4);
    EXPECT_EQ((a - b).Ticks(), 6 * TimeSpan::TicksPerSecond);
    EXPECT_EQ((a + b).Ticks(), 14 * TimeSpan::TicksPerSecond);
    EXPECT_EQ((-a).Ticks(), -10 * TimeSpan::TicksPerSecond);
    EXPECT_EQ((b - a).Duration(), TimeSpan::FromSeconds(6));
    EXPECT_LT(b, a);
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The minimum tick count has no positive counterpart in 64 bits, so negating it stops at the
    // maximum.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::FromSeconds(1);
    EXPECT_EQ(c, TimeSpan::FromSeconds(13));
}

TEST(TimeSpan, FormatsStandardAndCustomPatterns) {
    const TimeSpan full = TimeSpan::FromParts(1, 2, 3, 4, 5);
    const TimeSpan short_ = TimeSpan::FromSeconds(90);
    const TimeSpan half = TimeSpan::FromMilliseconds(500);
    // "c" leaves out days and fraction when they are zero, "g" also drops padding and trailing
    // zeros, and "G" always writes both. In custom patterns, separators must be escaped or quoted,
    // and no sign is written: -90 seconds gives "01:30". "f" keeps trailing zeros and "F" drops
    // them, so half a second is "50" or "5", and zero with "FFF" is empty.
    const struct {
        TimeSpan value;
        const char* format;
        const char* expected;
    } cases[] = {
        {full, "c", "1.02:03:04.0050000"},
        {full, "g", "1:2:03:04.005"},
        {full, "G", "1:02:03:04.0050000"},
        {short_, "c", "00:01:30"},
        {-short_, "c", "-00:01:30"},
        {short_, "g", "0:01:30"},
        {short_, "G", "0:00:01:30.0000000"},
        {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
        {full, "hh\\:mm\\:ss", "02:03:04"},
        {full, "mm':'ss", "03:04"},
        {full, "%m", "3"},
        {full, "d\\.hh", "1.02"},
        {full, "dddd", "0001"},
        {full, "ss\\.fff", "04.005"},
        {full, "ss\\.FFF", "04.005"},
        {half, "FF", "5"},
        {half, "ff", "50"},
        {TimeSpan(0), "FFF", ""},
        {-short_, "mm\\:ss", "01:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    EXPECT_EQ(full.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
}

TEST(TimeSpan, RejectsBadFormats) {
    const TimeSpan t = TimeSpan::FromSeconds(90);
    // These cover an unescaped separator, runs that are too long, an unknown letter, an unclosed
    // quote, and a backslash or percent sign with nothing after it.
    for (const char* format : {"hh:mm", "hhh", "x", "ffffffff", "'open", "mm\\", "%", "ddddddddd"}) {
        SCOPED_TRACE(format);
        // A failed TryFormat must leave the caller's string as it was, while ToString gives the
        // "c" text instead.
        std::string out = "keep";
        EXPECT_FALSE(t.TryFormat(format, out));
        EXPECT_EQ(out, "keep");
        EXPECT_EQ(t.ToString(format), "00:01:30");
    }
}

}  // namespace
}  // namespace engine::cs
