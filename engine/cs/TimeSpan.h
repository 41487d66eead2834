#pragma once
// TimeSpan: a signed duration in 100-ns ticks, as .NET's System.TimeSpan.
//   auto t = TimeSpan::FromSeconds(90.5);   // 00:01:30.5000000
//   t.Minutes() == 1; t.TotalSeconds() == 90.5; t.ToString("mm\\:ss") == "01:30"
// Where .NET throws (overflow, NaN), the result saturates at MinValue / MaxValue or is Zero for NaN.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::cs {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Rounded to the nearest whole millisecond (half away from zero), as .NET Framework does.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);
    // new TimeSpan(days, hours, minutes, seconds, milliseconds): parts may be negative or exceed their range.
    static TimeSpan FromParts(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components keep the sign: -90 s has Minutes() == -1 and Seconds() == -30.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]" (the "c" format).
    std::string ToString() const;
    // "c", "t", "T", "g", "G" or a custom format of d, h, m, s, f, F with literals quoted or escaped
    // ("hh\\:mm\\:ss"); a bad format gives the "c" text.
    std::string ToString(std::string_view format) const;
    // Appends the text; false, with `out` untouched, where .NET throws FormatException.
    bool TryFormat(std::string_view format, std::string& out) const;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine::cs
