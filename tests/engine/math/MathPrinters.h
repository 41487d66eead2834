/*
 * Supplies PrintTo overloads, which gtest finds through the namespace of the argument, so they
 * must stay in the same namespace as the types they print. They are inline because several test
 * files include this header. The macro at the end copies both vectors into locals, so each
 * expression is evaluated once, and reports each component that differs by more than the
 * tolerance.
 */
#pragma once
// Readable gtest failure output for the math value types.
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

// Component-wise closeness with a tolerance wider than operator=='s 1e-5.
#define EXPECT_VEC3_NEAR(a, b, tol)           \
    do {                                      \
        ::engine::Vector3 va_ = (a);          \
        ::engine::Vector3 vb_ = (b);          \
        EXPECT_NEAR(va_.x, vb_.x, tol) << #a; \
        EXPECT_NEAR(va_.y, vb_.y, tol) << #a; \
        EXPECT_NEAR(va_.z, vb_.z, tol) << #a; \
    } while (0)
