#pragma once
// Vector3Int: an integer 3D point, for grid cells. Equality is exact.
// Integer division by zero yields zero rather than trapping.
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    void Scale(const Vector3Int& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        return (Vector3(a) - Vector3(b)).magnitude();
    }
    static Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    // The mirrored engine converts implicitly to Vector3.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    Vector3Int& operator+=(const Vector3Int& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3Int& operator-=(const Vector3Int& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

inline constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline constexpr Vector3Int operator-(const Vector3Int& a) {
    return {-a.x, -a.y, -a.z};
}
inline constexpr Vector3Int operator*(const Vector3Int& a, int s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline constexpr Vector3Int operator*(int s, const Vector3Int& a) {
    return a * s;
}
inline constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline constexpr Vector3Int operator/(const Vector3Int& a, int s) {
    if (s == 0) return {0, 0, 0};
    return {a.x / s, a.y / s, a.z / s};
}

inline constexpr Vector2Int ToVector2Int(const Vector3Int& v) {
    return {v.x, v.y};
}
inline constexpr Vector3Int ToVector3Int(const Vector2Int& v) {
    return {v.x, v.y, 0};
}

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(const engine::Vector3Int& v) const noexcept {
        size_t h = std::hash<int>()(v.x);
        h = h * 1000003u ^ std::hash<int>()(v.y);
        return h * 1000003u ^ std::hash<int>()(v.z);
    }
};
