/*
 * Provides rounding, conversion, interpolation and integer arithmetic with fixed results for
 * inputs where plain C++ operators would be undefined. Float rounding widens to double and passes
 * through a shared truncation with a range check. Division, remainder and rounded conversion each
 * rest on one template for 32 and 64 bits, and their `ok` overloads report when a substitute value
 * was returned.
 */
#include "engine/cs/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::cs {
namespace {

template <class Int>
Int Trunc(double value) {
    // The range check is on the truncated value: -2147483648.9 still truncates into range.
    const double t = std::trunc(value);
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // The largest int64 has no exact double, but 2^63 does, so the upper limit is this value with
    // a strict comparison.
    constexpr double hi = -lo;  // 2^31 or 2^63, the first value out of range
    // Written as a negation so that NaN, which fails both comparisons, also gives the minimum.
    if (!(t >= lo && t < hi)) return std::numeric_limits<Int>::min();
    return static_cast<Int>(t);
}

template <class Int>
Int ConvertRounded(double value, bool& ok) {
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = -lo;
    ok = false;
    if (std::isnan(value)) return 0;
    // Rounding comes before the range tests, so 2147483647.5 rounds to 2147483648 and saturates
    // with `ok` false, while -2147483648.5 rounds to the minimum and is accepted.
    const double r = Round(value);
    if (r < lo) return std::numeric_limits<Int>::min();
    if (r >= hi) return std::numeric_limits<Int>::max();
    ok = true;
    return static_cast<Int>(r);
}

template <class Int>
Int DivChecked(Int a, Int b, bool& ok, bool modulo) {
    // The minimum divided by -1 has no representable result and is undefined in C++, for the
    // remainder as well. It yields the minimum itself, or 0 for the remainder, with `ok` false.
    ok = b != 0 && !(b == -1 && a == std::numeric_limits<Int>::min());
    if (b == 0) return 0;
    if (!ok) return modulo ? 0 : a;
    return modulo ? a % b : a / b;
}

}  // namespace

double Round(double value) {
    const double r = std::round(value);  // halves away from zero
    // Halving a tie leaves a fraction of .25 or .75, which std::round settles without a new tie:
    // 2.5 goes through 1.25 and 1 to 2, and 3.5 through 1.75 and 2 to 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return r;
}

double Round(double value, MidpointRounding mode) {
    return mode == MidpointRounding::ToEven ? Round(value) : std::round(value);
}

double Round(double value, int digits, MidpointRounding mode) {
    static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15) return value;
    // Doubles this large have no fraction left to round. The negated test returns NaN and
    // infinities unchanged as well.
    if (!(std::fabs(value) < 1e16)) return value;
    const double power = kPower10[digits];
    // Rounding 1.25 to one digit scales it to 12.5, which gives 1.2 with ToEven and 1.3 away from
    // zero.
    return Round(value * power, mode) / power;
}

float Round(float value) {
    return static_cast<float>(Round(static_cast<double>(value)));
}

int32_t RoundToInt(float value) {
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. NaN and values out of range
    // give the int32 minimum.
    return TruncToInt32(Round(static_cast<double>(value)));
}
int32_t FloorToInt(float value) {
    return TruncToInt32(std::floor(static_cast<double>(value)));
}
int32_t CeilToInt(float value) {
    return TruncToInt32(std::ceil(static_cast<double>(value)));
}

int32_t ConvertToInt32(double value) {
    bool ok;
    return ConvertToInt32(value, ok);
}

int32_t ConvertToInt32(double value, bool& ok) {
    return ConvertRounded<int32_t>(value, ok);
}
int64_t ConvertToInt64(double value, bool& ok) {
    return ConvertRounded<int64_t>(value, ok);
}

int32_t TruncToInt32(double value) {
    return Trunc<int32_t>(value);
}
int64_t TruncToInt64(double value) {
    return Trunc<int64_t>(value);
}

// NaN fails both comparisons and comes back as NaN.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero, so they give 0. Ends in falling order work too: from 20 to
    // 10, the value 15 gives -5 / -10 = 0.5.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

bool Approximately(float a, float b) {
    const float epsilon = std::numeric_limits<float>::denorm_min();
    // The tolerance is a millionth of the larger magnitude. The tiny lower limit lets two zeros
    // pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8);
}

// Signed overflow is undefined, so the Wrap functions compute in unsigned, which wraps: 2147483647
// + 1 gives -2147483648.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t WrapNeg(int32_t a) {
    // The minimum has no positive counterpart and negates to itself.
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}
int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t WrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t WrapMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

int32_t Div(int32_t a, int32_t b) {
    bool ok;
    // The flag is dropped here, so a caller cannot tell a zero divisor from a true quotient of 0.
    return Div(a, b, ok);
}
int32_t Div(int32_t a, int32_t b, bool& ok) {
    return DivChecked(a, b, ok, false);
}
int32_t Mod(int32_t a, int32_t b) {
    bool ok;
    return Mod(a, b, ok);
}
int32_t Mod(int32_t a, int32_t b, bool& ok) {
    // The remainder takes the sign of the dividend: -7 modulo 3 is -1.
    return DivChecked(a, b, ok, true);
}
int64_t Div(int64_t a, int64_t b) {
    bool ok;
    return Div(a, b, ok);
}
int64_t Div(int64_t a, int64_t b, bool& ok) {
    return DivChecked(a, b, ok, false);
}
int64_t Mod(int64_t a, int64_t b) {
    bool ok;
    return Mod(a, b, ok);
}
int64_t Mod(int64_t a, int64_t b, bool& ok) {
    return DivChecked(a, b, ok, true);
}

double FMod(double a, double b) {
    // The result has the sign of `a`, and a zero `b` gives NaN.
    return std::fmod(a, b);
}
float FMod(float a, float b) {
    return std::fmod(a, b);
}

}  // namespace engine::cs
