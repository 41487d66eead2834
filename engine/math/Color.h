/*
 * Provides a plain value type of four floats with named constants and channel-wise operators. Sums
 * and products may leave [0, 1] and stay that way until something else, such as the conversion to
 * Color32, clamps them.
 */
#pragma once
// Color: linear RGBA in floats, usually within [0, 1]. Arithmetic does not
// clamp. Equality is approximate, as for Vector4.
//
//   image->SetColor(Color::Lerp(Color::white(), Color::red(), t));
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Gives transparent black, whereas the constructor below makes a colour opaque unless alpha is
    // passed.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure yellow: green is 0.92 and blue 0.016, which become 235 and 4 as bytes.
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Perceived brightness (Rec. 601 weights).
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Leaves alpha out.
    float maxColorComponent() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
};

// Alpha takes part like the other channels, so the sum of two opaque colours has alpha 2.
inline constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Component-wise: tints one colour by another.
inline constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha as well, so halving an opaque colour also makes it half transparent.
inline constexpr Color operator*(const Color& x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
inline constexpr Color operator*(float s, const Color& x) {
    return x * s;
}
inline constexpr Color operator/(const Color& x, float s) {
    return {x.r / s, x.g / s, x.b / s, x.a / s};
}
bool operator==(const Color& x, const Color& y);
inline bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

// Channels map in order, r to x through a to w, and ToColor reverses this without loss.
inline constexpr Vector4 ToVector4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline constexpr Color ToColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace engine
