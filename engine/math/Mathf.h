#pragma once
// Mathf: the scalar helpers of the scripting API this engine mirrors.
//
//   float t = Mathf::InverseLerp(10.0f, 20.0f, 15.0f);   // 0.5
//   float a = Mathf::LerpAngle(350.0f, 10.0f, 0.5f);     // 360
//
// Rounding (Round, RoundToInt, FloorToInt, CeilToInt) is in engine::cs.
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, as the mirrored engine defines it (not machine epsilon).
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float f) {
    return std::fabs(f);
}
inline int Abs(int v) {
    return v < 0 ? -v : v;
}
inline float Min(float a, float b) {
    return a < b ? a : b;
}
inline float Max(float a, float b) {
    return a > b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Exp(float f) {
    return std::exp(f);
}
inline float Sin(float f) {
    return std::sin(f);
}
inline float Cos(float f) {
    return std::cos(f);
}
inline float Tan(float f) {
    return std::tan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// True when a and b differ by less than a millionth of the larger magnitude.
bool Approximately(float a, float b);

// Moves `current` toward `target` by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring toward `target`. deltaTime is explicit because this
// library does not see the engine clock: pass Time::deltaTime(). A deltaTime
// of zero or less leaves current and currentVelocity unchanged.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// t wrapped into [0, length) (length itself only through float error); 0 when length is 0.
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from current to target, in (-180, 180] degrees.
float DeltaAngle(float current, float target);
// Lerp between angles in degrees that goes the short way round 360.
float LerpAngle(float a, float b, float t);

}  // namespace engine::Mathf
