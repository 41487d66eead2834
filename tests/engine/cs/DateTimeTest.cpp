#include <gtest/gtest.h>

#include <cmath>

#include "engine/cs/DateTime.h"

namespace engine::cs {
namespace {

TEST(DateTime, MapsPartsToKnownTickCounts) {
    const struct {
        int year, month, day;
        int64_t ticks;
        int dayOfWeek, dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 1, 1},
        {1970, 1, 1, 621355968000000000, 4, 1},
        {2000, 1, 1, 630822816000000000, 6, 1},
        {2000, 12, 31, 630822816000000000 + 365 * DateTime::TicksPerDay, 0, 366},
        {2023, 1, 1, 638081280000000000, 0, 1},
        {2023, 12, 31, 638081280000000000 + 364 * DateTime::TicksPerDay, 0, 365},
        {2024, 2, 29, 638081280000000000 + 424 * DateTime::TicksPerDay, 4, 60},
        {9999, 12, 31, 3155378112000000000, 5, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const DateTime d = DateTime::FromParts(c.year, c.month, c.day);
        EXPECT_EQ(d.Ticks(), c.ticks);
        const DateTime back = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTime, SplitsTimeOfDay) {
    const DateTime d = DateTime::FromParts(2024, 3, 5, 7, 8, 9, 123).AddTicks(4567);
    EXPECT_EQ(d.Hour(), 7);
    EXPECT_EQ(d.Minute(), 8);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.Date(), DateTime::FromParts(2024, 3, 5));
    EXPECT_EQ(d.TimeOfDay().Ticks(), (7 * 3600 + 8 * 60 + 9) * DateTime::TicksPerSecond + 1234567);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().Millisecond(), 999);
}

TEST(DateTime, RejectsInvalidParts) {
    const struct {
        int year, month, day, hour, minute, second, millisecond;
    } cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},   {2024, 0, 1, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2024, 1, 0, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},
        {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1},
        {2024, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        DateTime d = DateTime::FromParts(2020, 1, 1);
        EXPECT_FALSE(
            DateTime::TryFromParts(d, c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond));
        EXPECT_EQ(d.Ticks(), 0);
        EXPECT_EQ(
            DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond).Ticks(),
            0);
    }
    DateTime d;
    EXPECT_TRUE(DateTime::TryFromParts(d, 2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTime, KnowsLeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_FALSE(DateTime::IsLeapYear(0));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTime, AddMonthsAndYearsClampTheDay) {
    const auto at = [](int y, int m, int d) { return DateTime::FromParts(y, m, d, 10, 30); };
    const struct {
        DateTime expected, actual;
    } cases[] = {
        {at(2024, 2, 29), at(2024, 1, 31).AddMonths(1)},     {at(2023, 2, 28), at(2023, 1, 31).AddMonths(1)},
        {at(2024, 2, 29), at(2024, 3, 31).AddMonths(-1)},    {at(2025, 5, 15), at(2024, 5, 15).AddMonths(12)},
        {at(2022, 12, 15), at(2024, 1, 15).AddMonths(-13)},  {at(2025, 2, 28), at(2024, 2, 29).AddYears(1)},
        {at(2028, 2, 29), at(2024, 2, 29).AddYears(4)},      {at(2023, 2, 28), at(2024, 2, 29).AddYears(-1)},
        {DateTime::MaxValue(), at(9999, 6, 1).AddMonths(7)}, {DateTime::MinValue(), at(1, 6, 1).AddYears(-1)},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        EXPECT_EQ(c.actual.ToString("yyyy-MM-dd HH:mm:ss.fffffff"),
                  c.expected.ToString("yyyy-MM-dd HH:mm:ss.fffffff"));
    }
}

TEST(DateTime, FractionalAddsRoundToWholeMilliseconds) {
    const DateTime start = DateTime::FromParts(2024, 1, 1);
    const struct {
        int64_t expectedTicks;
        DateTime actual;
    } cases[] = {
        {36 * DateTime::TicksPerHour, start.AddDays(1.5)},
        {-DateTime::TicksPerHour, start.AddHours(-1)},
        {90 * DateTime::TicksPerMinute, start.AddMinutes(90)},
        {0, start.AddSeconds(0.0004)},
        {DateTime::TicksPerMillisecond, start.AddSeconds(0.0005)},
        {-3 * DateTime::TicksPerMillisecond, start.AddMilliseconds(-2.5)},
        {3 * DateTime::TicksPerMillisecond, start.AddMilliseconds(2.5)},
        {7, start.AddTicks(7)},
        {0, start.AddDays(std::nan(""))},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        EXPECT_EQ((c.actual - start).Ticks(), c.expectedTicks);
    }
}

TEST(DateTime, ClampsResultsToTheValidRange) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1).AddYears(100000), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::MinValue(), DateTime::MaxValue());
}

TEST(DateTime, SubtractsAndCompares) {
    const DateTime a = DateTime::FromParts(2024, 1, 1, 12);
    const DateTime b = DateTime::FromParts(2024, 1, 3, 6);
    EXPECT_EQ((b - a).TotalHours(), 42.0);
    EXPECT_EQ((a - b).Days(), -1);
    EXPECT_LT(a, b);
    EXPECT_EQ(a + TimeSpan::FromHours(42), b);
    EXPECT_EQ(b - TimeSpan::FromHours(42), a);
    EXPECT_NE(a, b);
}

TEST(DateTime, FormatsCustomPatterns) {
    const DateTime d = DateTime::FromParts(2024, 3, 5, 7, 8, 9, 123).AddTicks(4567);
    const DateTime evening = DateTime::FromParts(2009, 11, 20, 13, 0, 0, 120);
    const DateTime midnight = DateTime::FromParts(2024, 1, 1, 0, 30);
    const struct {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {d, "yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
        {d, "M/d/yyyy", "3/5/2024"},
        {d, "yy y yyy yyyyy", "24 24 2024 02024"},
        {evening, "%y", "9"},
        {evening, "y", "2009 November"},
        {d, "MMM MMMM ddd dddd", "Mar March Tue Tuesday"},
        {d, "h:mm tt", "7:08 AM"},
        {evening, "hh:mm t", "01:00 P"},
        {midnight, "hh:mm:ss tt", "12:30:00 AM"},
        {midnight, "H:m:s", "0:30:0"},
        {d, "fff f fffffff", "123 1 1234567"},
        {evening, "ss.FFF", "00.12"},
        {midnight, "ss.FFF", "00"},
        {d, "HH'h'mm", "07h08"},
        {d, "HH\\:mm \\y", "07:08 y"},
        {d, "\"at\" H", "at 7"},
        {d, "'it''s'", "its"},
        {d, "%d", "5"},
        {d, "%M", "3"},
        {d, "dd.MM g K", "05.03 A.D. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
}

TEST(DateTime, FormatsInvariantStandardPatterns) {
    const DateTime d = DateTime::FromParts(2024, 3, 5, 7, 8, 9, 123).AddTicks(4567);
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"t", "07:08"},
        {"T", "07:08:09"},
        {"f", "Tuesday, 05 March 2024 07:08"},
        {"F", "Tuesday, 05 March 2024 07:08:09"},
        {"g", "03/05/2024 07:08"},
        {"G", "03/05/2024 07:08:09"},
        {"M", "March 05"},
        {"Y", "2024 March"},
        {"s", "2024-03-05T07:08:09"},
        {"u", "2024-03-05 07:08:09Z"},
        {"o", "2024-03-05T07:08:09.1234567"},
        {"r", "Tue, 05 Mar 2024 07:08:09 GMT"},
        {"", "03/05/2024 07:08:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(d.ToString(c.format), c.expected);
    }
    EXPECT_EQ(d.ToString(), "03/05/2024 07:08:09");
}

TEST(DateTime, RejectsBadFormats) {
    const DateTime d = DateTime::FromParts(2024, 3, 5, 7, 8, 9);
    for (const char* format : {"x", "ffffffff", "HH:mm z", "'open", "HH\\", "%", "%%"}) {
        SCOPED_TRACE(format);
        std::string out = "keep";
        EXPECT_FALSE(d.TryFormat(format, out));
        EXPECT_EQ(out, "keep");
        EXPECT_EQ(d.ToString(format), "03/05/2024 07:08:09");
    }
}

}  // namespace
}  // namespace engine::cs
