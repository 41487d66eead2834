#pragma once
// C# number semantics: System.Math rounding, Convert.ToInt32, Mathf helpers, unchecked 32-bit
// arithmetic and casts, integer division. Where C# throws (division by zero, Convert overflow), these
// return a neutral value and, in the overloads with `ok`, false.
//   Round(2.5) == 2; Round(2.675, 2) == 2.68 (2.675 * 100 is exactly 267.5 in double)
//   WrapAdd(INT32_MAX, 1) == INT32_MIN; TruncToInt32(3e9) == INT32_MIN; Div(7, 0) == 0
#include <cstdint>
#include <type_traits>

namespace engine::cs {

enum class MidpointRounding { ToEven, AwayFromZero };

// Math.Round(double): to nearest, halves to even.
double Round(double value);
double Round(double value, MidpointRounding mode);
// Math.Round(double, digits) as .NET computes it: for |value| < 1e16, value * 10^digits rounded to an
// integer and divided back, so the result follows the scaled double (Round(1.005, 2) == 1 because
// 1.005 * 100 is 100.49999999999999). Digits outside 0..15 (C# throws) return `value` unchanged.
double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven);
float Round(float value);

// Mathf.RoundToInt / FloorToInt / CeilToInt: the rounded value cast as C# does (see TruncToInt32).
int32_t RoundToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);

// Convert.ToInt32(double): halves to even; NaN or out of range clamps (NaN gives 0) and sets `ok` false.
int32_t ConvertToInt32(double value);
int32_t ConvertToInt32(double value, bool& ok);
int64_t ConvertToInt64(double value, bool& ok);

// Unchecked (int)x / (long)x of a float or double on x64: toward zero; NaN and out of range give the
// type's MinValue, as cvttsd2si does.
int32_t TruncToInt32(double value);
int64_t TruncToInt64(double value);

// Mathf.Clamp: below `min` gives `min`, else above `max` gives `max` (in that order, for min > max).
float Clamp(float value, float min, float max);
int32_t Clamp(int32_t value, int32_t min, int32_t max);
// Mixed arguments pick the float form when any is floating point, as C# overload resolution does
// for Mathf.Clamp(x, 0, 1).
template <class V, class L, class H>
requires std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
auto Clamp(V value, L min, H max) {
    if constexpr (std::is_floating_point_v<V> || std::is_floating_point_v<L> || std::is_floating_point_v<H>) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    } else {
        return Clamp(static_cast<int32_t>(value), static_cast<int32_t>(min), static_cast<int32_t>(max));
    }
}
float Clamp01(float value);
// Mathf.Lerp clamps t to [0, 1]; LerpUnclamped does not.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Mathf.InverseLerp: 0 when a == b.
float InverseLerp(float a, float b, float value);
// Mathf.Approximately: |b - a| < max(1e-6 * max(|a|, |b|), 8 * float.Epsilon).
bool Approximately(float a, float b);

// Two's-complement wrapping, as C# unchecked arithmetic (and no undefined behaviour in C++).
int32_t WrapAdd(int32_t a, int32_t b);
int32_t WrapSub(int32_t a, int32_t b);
int32_t WrapMul(int32_t a, int32_t b);
int32_t WrapNeg(int32_t a);
int64_t WrapAdd(int64_t a, int64_t b);
int64_t WrapSub(int64_t a, int64_t b);
int64_t WrapMul(int64_t a, int64_t b);

// C# / and % on integers truncate toward zero and % takes the dividend's sign, as C++ does. C# throws
// for b == 0 and for MinValue / -1; here those give 0 (Div(MinValue, -1) gives MinValue) and `ok` false.
int32_t Div(int32_t a, int32_t b);
int32_t Div(int32_t a, int32_t b, bool& ok);
int32_t Mod(int32_t a, int32_t b);
int32_t Mod(int32_t a, int32_t b, bool& ok);
int64_t Div(int64_t a, int64_t b);
int64_t Div(int64_t a, int64_t b, bool& ok);
int64_t Mod(int64_t a, int64_t b);
int64_t Mod(int64_t a, int64_t b, bool& ok);
// C# % on floating point: the remainder of truncated division, with the dividend's sign (x % 0 is NaN).
double FMod(double a, double b);
float FMod(float a, float b);

}  // namespace engine::cs
