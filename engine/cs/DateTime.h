#pragma once
// DateTime: a wall-clock instant in 100-ns ticks since 0001-01-01 00:00, with no time zone, as
// .NET's System.DateTime with its kind left unset (the engine clock hands out local ticks).
//   auto d = DateTime::FromParts(2024, 2, 29, 13, 5);
//   d.AddYears(1).Day() == 28;  d.DayOfWeek() == 4 (Thursday);  d.ToString("yyyy-MM-dd HH:mm") == "2024-02-29
//   13:05"
// Valid instants run from 0001-01-01 to 9999-12-31 23:59:59.9999999; where .NET throws for a result
// outside that range, the result is clamped to it.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cs/TimeSpan.h"

namespace engine::cs {

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
    static constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr int64_t MaxTicks = 3155378975999999999;

    constexpr DateTime() = default;
    // `ticks` must lie in [0, MaxTicks]; FromTicks clamps instead.
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}

    static DateTime FromTicks(int64_t ticks);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    // Invalid parts (month 13, February 30, hour 24, ...) give DateTime{0}; TryFromParts says so.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static bool TryFromParts(DateTime& result, int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0, int millisecond = 0);

    // Days in the month, or 0 for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    // 1 for January 1st.
    int DayOfYear() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    // The fractional forms round to the nearest whole millisecond, as .NET Framework does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the new month's length: January 31 plus one month is February 28 or 29.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator-(TimeSpan value) const {
        return AddTicks(value.Ticks() == INT64_MIN ? INT64_MAX : -value.Ticks());
    }
    DateTime operator+(TimeSpan value) const { return AddTicks(value.Ticks()); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "MM/dd/yyyy HH:mm:ss", the invariant culture's "G".
    std::string ToString() const;
    // A standard one-letter format (invariant "d", "D", "t", "T", "f", "F", "g", "G", "M", "Y", "s", "u",
    // "o", "r") or a custom one of yyyy, yy, y, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m,
    // ss, s, f..fffffff, F..FFFFFFF, tt, t, g, K, ':', '/', quoted or escaped literals; a bad format
    // gives the default text.
    std::string ToString(std::string_view format) const;
    // Appends the text; false, with `out` untouched, where .NET throws FormatException. The time-zone
    // offset ("z") is refused: these instants carry no zone.
    bool TryFormat(std::string_view format, std::string& out) const;

private:
    struct YearMonthDay {
        int year, month, day, dayOfYear;
    };
    YearMonthDay Parts() const;

    int64_t ticks_ = 0;
};

}  // namespace engine::cs
