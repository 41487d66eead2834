/*
 * Converts a signed 64-bit tick count to and from other units and writes it as text. Results that
 * do not fit are pinned to MaxValue or MinValue instead of wrapping, in the factories as well as
 * in the operators. The factories that take a double go through Interval and round to whole
 * milliseconds, while FromParts stays in integers. For text, TryFormat splits the ticks into Parts
 * and either writes a one-letter format itself or hands over to FormatCustom; both ToString
 * functions are built on it.
 */
#include "engine/cs/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine::cs {
namespace {

TimeSpan Interval(double value, double scale) {
    // Must come first: NaN fails both range comparisons below and would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(value)) return TimeSpan::Zero();
    // The cast below cuts towards zero, so adding half a unit away from zero rounds to nearest:
    // 2.5 ms becomes 3.0 and then 3, and -2.5 ms becomes -3.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMax = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    constexpr double kMin = static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond);
    if (millis > kMax) return TimeSpan::MaxValue();
    if (millis < kMin) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

TimeSpan Saturate(bool overflow, int64_t result, bool towardsMax) {
    if (!overflow) return TimeSpan(result);
    return towardsMax ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

// `width` is a minimum: 5 at width 2 gives "05", while 123 stays "123". Callers pass magnitudes,
// as a minus sign would count as a digit.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out.append(digits);
}

// The fraction of a second, in `count` digits (truncated); trailing zeros dropped when `trim`.
void AppendFraction(std::string& out, int64_t fractionTicks, int count, bool trim) {
    int64_t value = fractionTicks;
    for (int k = count; k < 7; ++k) value /= 10;
    std::string digits;
    // Leading zeros have to be in place before trailing ones are cut: 500000 in seven digits
    // becomes "0500000" and then "05".
    AppendPadded(digits, value, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    out.append(digits);
}

struct Parts {
    bool negative;
    int64_t days;
    int hours, minutes, seconds;
    int64_t fraction;
};

Parts Split(int64_t ticks) {
    // |INT64_MIN| does not fit: work on the unsigned magnitude.
    const uint64_t mag = ticks < 0 ? ~static_cast<uint64_t>(ticks) + 1 : static_cast<uint64_t>(ticks);
    const uint64_t perDay = TimeSpan::TicksPerDay;
    const uint64_t inDay = mag % perDay;
    // The order follows the fields of Parts. Minus ninety minutes gives negative = true, 0 days, 1
    // hour and 90 % 60 = 30 minutes.
    return {ticks < 0,
            static_cast<int64_t>(mag / perDay),
            static_cast<int>(inDay / TimeSpan::TicksPerHour),
            static_cast<int>(inDay / TimeSpan::TicksPerMinute % 60),
            static_cast<int>(inDay / TimeSpan::TicksPerSecond % 60),
            static_cast<int64_t>(inDay % TimeSpan::TicksPerSecond)};
}

bool FormatCustom(const Parts& p, std::string_view format, std::string& out) {
    // Built aside so that `out` stays untouched if a later character makes the format invalid. The
    // sign in `p` is not written here.
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // How many format characters this turn uses up: at first the run of equal ones, replaced
        // below for quotes, escapes and '%'. "hh':'mm" takes 2, 3 and 2 and prints "01:05" for one
        // hour and five minutes.
        size_t count = 1;
        while (i + count < format.size() && format[i + count] == c) ++count;
        switch (c) {
            case 'd':
                if (count > 8) return false;
                AppendPadded(text, p.days, static_cast<int>(count));
                break;
            case 'h':
            case 'm':
            case 's':
                if (count > 2) return false;
                AppendPadded(text,
                             c == 'h'   ? p.hours
                             : c == 'm' ? p.minutes
                                        : p.seconds,
                             static_cast<int>(count));
                break;
            case 'f':
            case 'F':
                if (count > 7) return false;
                AppendFraction(text, p.fraction, static_cast<int>(count), c == 'F');
                break;
            case '\'':
            case '"': {
                const size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) return false;
                text.append(format.substr(i + 1, close - i - 1));
                count = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return false;
                text.push_back(format[i + 1]);
                count = 2;
                break;
            case '%':
                // "%h": a one-letter custom format; the letter itself is read on the next turn.
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                count = 1;
                break;
            default:
                // Separators have to be quoted or escaped, so "hh:mm" fails here at ':'.
                return false;
        }
        i += count - 1;
    }
    out.append(text);
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3600000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86400000);
}

TimeSpan TimeSpan::FromParts(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Every part fits in int64 milliseconds without overflow; only the tick count can overflow.
    const int64_t millis = ((static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
                             static_cast<int64_t>(minutes) * 60 + seconds) *
                            1000) +
                           milliseconds;
    constexpr int64_t kMaxMillis = INT64_MAX / TicksPerMillisecond;
    // Within these bounds the multiplication by TicksPerMillisecond cannot overflow.
    if (millis > kMaxMillis) return MaxValue();
    if (millis < -kMaxMillis) return MinValue();
    return TimeSpan(millis * TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in 64 bits, and negating it would be undefined.
    return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
    return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t result;
    const bool overflow = __builtin_add_overflow(ticks_, other.ticks_, &result);
    // A sum overflows only when both operands have the same sign, so the sign of `other` tells the
    // side; in operator- the signs must differ and the test is reversed.
    return Saturate(overflow, result, other.ticks_ > 0);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result;
    const bool overflow = __builtin_sub_overflow(ticks_, other.ticks_, &result);
    return Saturate(overflow, result, other.ticks_ < 0);
}

std::string TimeSpan::ToString() const {
    std::string out;
    TryFormat("c", out);
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    if (!TryFormat(format, out)) return ToString();
    return out;
}

// Appends to `out` without clearing it, and adds nothing when it returns false. One character is a
// standard format and more are a custom one, so a single custom letter needs '%' in front.
bool TimeSpan::TryFormat(std::string_view format, std::string& out) const {
    const Parts p = Split(ticks_);
    if (format.size() > 1 || format.empty()) {
        return format.empty() ? TryFormat("c", out) : FormatCustom(p, format, out);
    }
    const char f = format[0];
    if (f != 'c' && f != 't' && f != 'T' && f != 'g' && f != 'G') return false;
    if (p.negative) out.push_back('-');
    // For one day, 2:03:04 and half a second, 'c' gives 1.02:03:04.5000000, 'g' gives 1:2:03:04.5
    // and 'G' gives 1:02:03:04.5000000.
    if (f == 'G' || (f == 'g' && p.days != 0)) {
        out.append(std::to_string(p.days)).push_back(':');
    } else if (f != 'g' && p.days != 0) {
        out.append(std::to_string(p.days)).push_back('.');
    }
    AppendPadded(out, p.hours, f == 'g' ? 1 : 2);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    // 'G' prints the fraction even when it is zero. For 'g' the test also ensures that trimming
    // leaves a digit after the point.
    if (f == 'G' || p.fraction != 0) {
        out.push_back('.');
        AppendFraction(out, p.fraction, 7, f == 'g');
    }
    return true;
}

}  // namespace engine::cs
