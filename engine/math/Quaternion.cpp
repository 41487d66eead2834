/*
 * Converts rotations between Euler angles, axis and angle, direction vectors and quaternions, and
 * combines, interpolates and applies them. Unit length is the working assumption: the products,
 * Angle and equality do not normalize, while eulerAngles and ToAngleAxis normalize a copy first
 * and the Slerp and Lerp functions normalize their result. LookRotation passes an orthonormal
 * basis to FromMatrix or falls back on FromToRotation, which uses AngleAxis for opposite vectors.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
// Shared by Angle and operator==, so quaternions that compare equal also report an angle of 0.
constexpr float kDotEqualityEpsilon = 1e-6f;

// Wraps degrees into [0, 360).
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // Narrowing can round up to the excluded end: -1e-9 wraps to just under 360 in double but
    // becomes 360.0f.
    return f >= 360.0f ? 0.0f : f;
}

// Quaternion of an orthonormal rotation matrix given by rows.
Quaternion FromMatrix(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                      double m21, double m22) {
    double qx, qy, qz, qw;
    double trace = m00 + m11 + m22;
    // Each branch solves first for a component known to be large, with s equal to four times it,
    // then divides by s for the rest. For a proper rotation s is at least 2, so the division stays
    // stable. A half turn around x has diagonal (1, -1, -1) and trace -1, so the second branch
    // gets s = 4 and qx = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion stores half angles: a 90 degree turn around y gives y = w = sin 45, about
    // 0.7071.
    double hx = xDegrees * kDeg2Rad * 0.5;
    double hy = yDegrees * kDeg2Rad * 0.5;
    double hz = zDegrees * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz expanded: z is applied first, then x, then y.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

// The x angle comes from asin, so it lies within 90 degrees of level before wrapping. Euler(100,
// 0, 0) therefore reads back as about (80, 180, 180), other numbers for the same rotation.
Vector3 Quaternion::eulerAngles() const {
    Quaternion n = normalized();
    double qx = n.x, qy = n.y, qz = n.z, qw = n.w;
    // Rotation matrix entries of R = Ry * Rx * Rz; m12 = -sin(x).
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    double sinX = std::clamp(-m12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sinX) < 0.999999) {
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn around the same axis, so z takes none of it.
        ex = sinX > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        // With z fixed at 0 the first matrix column is (cos y, 0, -sin y), so it holds the whole
        // combined turn. Euler(90, 30, 10) reads back as about (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                              static_cast<double>(axis.z) * axis.z);
    if (length < 1e-9) return identity();
    double half = angleDegrees * kDeg2Rad * 0.5;
    // Dividing by the length here normalizes the axis, so callers may pass one of any usable
    // length.
    double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion n = normalized();
    double w = std::clamp(static_cast<double>(n.w), -1.0, 1.0);
    // The angle runs from 0 to 360, not 180: w = -0.5 gives 240 degrees.
    angleDegrees = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    double s = std::sqrt(1.0 - w * w);
    // With almost no sine left the axis cannot be recovered, so a fixed unit axis is reported.
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = Vector3(static_cast<float>(n.x / s), static_cast<float>(n.y / s), static_cast<float>(n.z / s));
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = forward.normalized();
    if (z == Vector3::zero()) return identity();
    Vector3 x = Vector3::Cross(up, z);
    if (x.sqrMagnitude() < 1e-12f) {
        // `up` is parallel to forward, or zero: any roll will do.
        return FromToRotation(Vector3::forward(), z);
    }
    x.Normalize();
    Vector3 y = Vector3::Cross(z, x);
    // The axes are the matrix columns, but FromMatrix takes rows, so the x components of all three
    // go first.
    return FromMatrix(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite vectors: turn half a circle around any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when a lies along x; up is then perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // For an angle d apart, the cross product has length sin d and w is 1 + cos d, which is in the
    // ratio sin(d/2) to cos(d/2). Normalizing thus gives the half-angle form without trigonometry.
    // Both parts vanish for opposite vectors, hence the branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqr = Dot(q, q);
    // Epsilon is the smallest positive float, so this catches only a squared length of zero and
    // avoids dividing by it.
    if (sqr < Mathf::Epsilon) return {-q.x, -q.y, -q.z, q.w};
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double d = Dot(a, b);
    Quaternion end = b;
    // b and -b are the same rotation; flipping the sign makes the path take the shorter arc.
    if (d < 0.0) {
        d = -d;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    double wa, wb;
    // This covers rotations within about 3.6 degrees, and also keeps a dot product rounded above 1
    // away from acos.
    if (d > 0.9995) {
        // Nearly the same rotation: sin(theta) is too small to divide by.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        // For rotations 90 degrees apart theta is 45, so t = 0.5 gives both weights sin 22.5 / sin
        // 45, about 0.541.
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion r(static_cast<float>(a.x * wa + end.x * wb), static_cast<float>(a.y * wa + end.y * wb),
                 static_cast<float>(a.z * wa + end.z * wb), static_cast<float>(a.w * wa + end.w * wb));
    return Normalize(r);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Turns by a fraction of the gap: 30 of 90 degrees is t = 1/3. The cap prevents overshoot, and
    // a negative delta turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as one rotation, and the cap keeps rounding out of acos.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (d > 1.0f - kDotEqualityEpsilon) return 0.0f;
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q * v * conjugate(q) into two cross products, which holds only for unit q.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// For unit quaternions this accepts rotations less than about 0.16 degrees apart.
bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - kDotEqualityEpsilon;
}

}  // namespace engine
