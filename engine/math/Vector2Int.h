#pragma once
// Vector2Int: an integer 2D point, for grid cells. Equality is exact.
// Integer division by zero yields zero rather than trapping.
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    void Scale(const Vector2Int& s) {
        x *= s.x;
        y *= s.y;
    }
    void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = x < min.x ? min.x : (x > max.x ? max.x : x);
        y = y < min.y ? min.y : (y > max.y ? max.y : y);
    }

    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        float dx = static_cast<float>(a.x - b.x);
        float dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
    static Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }

    // The mirrored engine converts implicitly to Vector2.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    Vector2Int& operator+=(const Vector2Int& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2Int& operator-=(const Vector2Int& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

inline constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {a.x + b.x, a.y + b.y};
}
inline constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {a.x - b.x, a.y - b.y};
}
inline constexpr Vector2Int operator-(const Vector2Int& a) {
    return {-a.x, -a.y};
}
inline constexpr Vector2Int operator*(const Vector2Int& a, int s) {
    return {a.x * s, a.y * s};
}
inline constexpr Vector2Int operator*(int s, const Vector2Int& a) {
    return {a.x * s, a.y * s};
}
inline constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
    return {a.x * b.x, a.y * b.y};
}
inline constexpr Vector2Int operator/(const Vector2Int& a, int s) {
    if (s == 0) return {0, 0};
    return {a.x / s, a.y / s};
}

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(const engine::Vector2Int& v) const noexcept {
        return std::hash<unsigned long long>()(
            (static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32) | static_cast<unsigned>(v.y));
    }
};
