/*
 * Converts one count of 100-ns ticks to calendar fields, text and shifted instants, and back.
 * Building a date checks the parts and counts whole days since year 1; reading one divides the day
 * number down through blocks of 400, 100, 4 and 1 years. Shifts by a length of time end in one
 * tick adder that clamps to the valid range, while shifts by months or years rebuild the date from
 * its parts. One-letter formats are looked up as longer patterns and go through the same scanner
 * as custom ones.
 */
#include "engine/cs/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::cs {
namespace {

// Days before each month, with January at index 0. The thirteenth entry is the length of the year,
// so days[month] - days[month - 1] works for December too and the month search in Parts() always
// stops.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
constexpr int64_t kMaxMillis = 315537897600000;  // days to year 10000 x milliseconds per day

// The order must match DayOfWeek(), where 0 is Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

// Pads but never cuts: 5 at width 2 gives "05", and 2024 at width 1 stays "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out.append(digits);
}

// The invariant culture's pattern for a one-letter standard format, or empty.
std::string_view StandardPattern(char f) {
    switch (f) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffff";
        case 'r':
        case 'R':
            // The quotes around GMT are needed, since a bare M would be read as the month.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        default:
            return {};
    }
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    return DateTime(std::clamp<int64_t>(ticks, 0, MaxTicks));
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) return false;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

bool DateTime::TryFromParts(DateTime& result, int year, int month, int day, int hour, int minute, int second,
                            int millisecond) {
    // Reset first, so that a failure leaves the zero instant. FromParts ignores the return value
    // and relies on this.
    result = DateTime();
    // DaysInMonth returns 0 for a bad year or month, so this test rejects those as well, before
    // `month` is used as a table index below.
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    if (millisecond < 0 || millisecond > 999) return false;
    const int64_t y = year - 1;
    // Each past year counts 365 days plus the leap days among them. For 2024-02-29, y = 2023 gives
    // 738395 + 505 - 20 + 5 = 738885, and 31 + 29 - 1 more makes day 738944.
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    const int64_t seconds = static_cast<int64_t>(hour) * 3600 + minute * 60 + second;
    result = DateTime(days * TicksPerDay + seconds * TicksPerSecond + millisecond * TicksPerMillisecond);
    return true;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    DateTime result;
    TryFromParts(result, year, month, day, hour, minute, second, millisecond);
    return result;
}

DateTime::YearMonthDay DateTime::Parts() const {
    // Day 738944 splits into 5 blocks of 400 years (8459 left), 0 of 100, 5 of 4 (1154 left) and 3
    // single years (59 left). That gives 2000 + 0 + 20 + 3 + 1 = 2024, and n = 59 is the
    // zero-based day of the year.
    int n = static_cast<int>(ticks_ / TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // The last day of a 400-year (or 4-year) cycle would otherwise count as a fifth century (year).
    const int y100 = std::min(n / kDaysPer100Years, 3);
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    // On December 31 of a leap year that ends a 4-year block, n is 1460 and 1460 / 365 is 4. The
    // cap at 3 leaves n = 365, the 366th day.
    const int y1 = std::min(n / 365, 3);
    n -= y1 * 365;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& days = DaysToMonth(year);
    // No month is longer than 32 days, so n / 32 never overshoots the month and the loop only has
    // to move forward. With n = 59 the guess is 2, and 59 < 60 in a leap year keeps February; the
    // day is 59 - 31 + 1 = 29.
    int month = (n >> 5) + 1;
    while (n >= days[month]) ++month;
    return {year, month, n - days[month - 1] + 1, n + 1};
}

int DateTime::Year() const {
    return Parts().year;
}
int DateTime::Month() const {
    return Parts().month;
}
int DateTime::Day() const {
    return Parts().day;
}
int DateTime::DayOfYear() const {
    return Parts().dayOfYear;
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Both operands lie in [0, MaxTicks] or anywhere in int64: clamp before adding to stay in range.
    const int64_t room = value >= 0 ? MaxTicks - ticks_ : -ticks_;
    // With ticks_ at 10, `room` for a negative value is -10: adding -10 lands on 0, while -11
    // returns MinValue.
    if (value >= 0 ? value > room : value < room) return value >= 0 ? MaxValue() : MinValue();
    return DateTime(ticks_ + value);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // NaN would fail both range tests below and reach the integer cast, so it leaves the instant
    // unchanged.
    if (std::isnan(value)) return *this;
    // Half a unit in the direction of the sign, followed by the truncating cast, rounds halves
    // away from zero: 1.5 becomes 2 and -1.5 becomes -2.
    const double millis = value + (value >= 0 ? 0.5 : -0.5);
    // Both limits are tested while the value is still a double, because casting an out-of-range
    // double to an integer is undefined. Infinities stop here too, and what passes still fits in
    // int64 once multiplied into ticks.
    if (millis >= static_cast<double>(kMaxMillis)) return MaxValue();
    if (millis <= -static_cast<double>(kMaxMillis)) return MinValue();
    return AddTicks(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double value) const {
    // Scaled before rounding, so 0.0004 seconds is 0.4 ms and adds nothing. The longer units work
    // the same way.
    return AddMilliseconds(value * 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddMilliseconds(value * 60000);
}
DateTime DateTime::AddHours(double value) const {
    return AddMilliseconds(value * 3600000);
}
DateTime DateTime::AddDays(double value) const {
    return AddMilliseconds(value * 86400000);
}

DateTime DateTime::AddMonths(int months) const {
    const YearMonthDay p = Parts();
    // Months are counted from a year 0, so January of year 1 is 12 and December 9999 is 119999.
    // January 2024 plus one month is 24289, which splits into year 2024 and remainder 1, February.
    const int64_t total = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
    if (total < 12) return MinValue();
    if (total >= 10000 * 12) return MaxValue();
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(p.day, DaysInMonth(year, month));
    // The time of day is carried over as ticks, because FromParts takes nothing finer than a
    // millisecond.
    return DateTime(FromParts(year, month, day).ticks_ + ticks_ % TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    const int64_t months = static_cast<int64_t>(years) * 12;
    // 120000 months either way already leaves the valid range from any date, so the clamp does not
    // change the result and makes the cast to int fit.
    return AddMonths(static_cast<int>(std::clamp<int64_t>(months, -120000, 120000)));
}

std::string DateTime::ToString() const {
    std::string out;
    TryFormat("G", out);
    return out;
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    if (!TryFormat(format, out)) return ToString();
    return out;
}

bool DateTime::TryFormat(std::string_view format, std::string& out) const {
    if (format.empty()) return TryFormat("G", out);
    if (format.size() == 1) {
        // Each standard pattern is longer than one character, so the nested call goes straight to
        // the scanner below.
        const std::string_view pattern = StandardPattern(format[0]);
        return !pattern.empty() && TryFormat(pattern, out);
    }
    const YearMonthDay p = Parts();
    const int hour = Hour();
    // Collected apart from `out`, so that an error late in the format leaves the caller's text
    // alone.
    std::string text;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        // The length of a run of equal characters selects the form, as in "d" or "dddd". `count`
        // is also how far the scan advances, so cases that consume a different length set it
        // again.
        size_t count = 1;
        while (i + count < format.size() && format[i + count] == c) ++count;
        const int n = static_cast<int>(count);
        switch (c) {
            case 'y':
                // One or two letters take the last two digits of the year: 2005 gives "5" for "y"
                // and "05" for "yy". Longer runs pad the whole year.
                AppendPadded(text, n <= 2 ? p.year % 100 : p.year, n);
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(text, p.month, n);
                } else {
                    const std::string_view name = kMonthNames[p.month - 1];
                    text.append(n == 3 ? name.substr(0, 3) : name);
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(text, p.day, n);
                } else {
                    const std::string_view name = kDayNames[DayOfWeek()];
                    text.append(n == 3 ? name.substr(0, 3) : name);
                }
                break;
            case 'H':
                AppendPadded(text, hour, std::min(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendPadded(text, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
                break;
            case 'm':
                AppendPadded(text, Minute(), std::min(n, 2));
                break;
            case 's':
                AppendPadded(text, Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                int64_t fraction = ticks_ % TicksPerSecond;
                // Drops the digits not asked for, without rounding: 1234567 ticks under "fff" give
                // 123. Padding to n then restores leading zeros, so 50000 ticks give "005".
                for (int k = n; k < 7; ++k) fraction /= 10;
                std::string digits;
                AppendPadded(digits, fraction, n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An empty "F" fraction takes its decimal point with it.
                    if (digits.empty() && !text.empty() && text.back() == '.') text.pop_back();
                }
                text.append(digits);
                break;
            }
            case 't':
                text.append(std::string_view(hour < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2));
                break;
            case 'g':
                text.append("A.D.");
                break;
            case 'K':
                // Adds no text, as an instant without a zone has none to show.
                break;
            case 'z':
                return false;
            case '\'':
            case '"': {
                // Quoted literal; a backslash inside escapes the next character.
                size_t j = i + 1;
                // Only the same kind of quote closes the literal, so the other kind can appear
                // inside it.
                for (; j < format.size() && format[j] != c; ++j) {
                    if (format[j] == '\\' && j + 1 < format.size()) ++j;
                    text.push_back(format[j]);
                }
                if (j >= format.size()) return false;
                // Covers both quote marks: for 'T' the closing one is at i + 2, so 3 characters
                // are consumed.
                count = j - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return false;
                text.push_back(format[i + 1]);
                count = 2;
                break;
            case '%':
                // "%d" is the custom "d", not the standard short date pattern.
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                count = 1;
                break;
            default:
                text.append(format.substr(i, count));
                break;
        }
        i += count;
    }
    out.append(text);
    return true;
}

}  // namespace engine::cs
