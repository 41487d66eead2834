/*
 * Builds, indexes, inverts and applies 4x4 transforms. Element access goes through operator[],
 * which maps an index to a named field by way of kFields; the header's operator() turns a row and
 * column into an index and ends up there too, so the row and column accessors, inverse, the matrix
 * product and equality share one range check. TRS and the point and vector transforms use the
 * named fields directly. Results are returned by value.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

// The fields in column-major order; indexing through member pointers keeps
// the struct's public named fields without aliasing them as an array.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Writes through an out-of-range index land here and are dropped.
float g_discard = 0.0f;

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

// The other twelve fields are already zero from the struct's default initializers.
Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

// Scales first, then rotates, then moves: each rotation column is multiplied by one scale
// component and the position fills the last column. The rotation must have unit length, because it
// is not normalized here and any other length distorts the axes. With position (5, 0, 0), no
// rotation and scale (2, 2, 2), local (1, 0, 0) becomes (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Quaternion& q = rotation;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.m00 = (1.0f - 2.0f * (yy + zz)) * scale.x;
    m.m10 = 2.0f * (xy + wz) * scale.x;
    m.m20 = 2.0f * (xz - wy) * scale.x;
    m.m01 = 2.0f * (xy - wz) * scale.y;
    m.m11 = (1.0f - 2.0f * (xx + zz)) * scale.y;
    m.m21 = 2.0f * (yz + wx) * scale.y;
    m.m02 = 2.0f * (xz + wy) * scale.z;
    m.m12 = 2.0f * (yz - wx) * scale.z;
    m.m22 = (1.0f - 2.0f * (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    // Leaves the bottom row at (0, 0, 0, 1), so MultiplyPoint gets w = 1 and agrees with
    // MultiplyPoint3x4.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position) {
    return TRS(position, Quaternion::identity(), Vector3::one());
}
Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}
Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

float Matrix4x4::operator[](int index) const {
    if (index < 0 || index >= 16) return 0.0f;
    return this->*kFields[index];
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) {
        // The slot is shared, so it is cleared before being handed out; otherwise a read through
        // this overload could return a previously dropped write.
        g_discard = 0.0f;
        return g_discard;
    }
    return this->*kFields[index];
}

// A column outside 0..3 reads as zeros, since all four indices miss the range: column 4 asks for
// 16 to 19.
Vector4 Matrix4x4::GetColumn(int i) const {
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetColumn(int i, const Vector4& c) {
    if (i < 0 || i >= 4) return;
    (*this)(0, i) = c.x;
    (*this)(1, i) = c.y;
    (*this)(2, i) = c.z;
    (*this)(3, i) = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r) {
    // Needed because operator() checks only the combined index: row 4 of column 0 is index 4, so
    // the write would land in m01 instead of being dropped.
    if (i < 0 || i >= 4) return;
    (*this)(i, 0) = r.x;
    (*this)(i, 1) = r.y;
    (*this)(i, 2) = r.z;
    (*this)(i, 3) = r.w;
}

// Takes forward from column 2 and up from column 1. LookRotation normalizes the axes, which
// removes positive scale, and rebuilds x itself, so column 0 has no influence and a mirrored x
// axis does not show.
Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation(ToVector3(GetColumn(2)), ToVector3(GetColumn(1)));
}

// A scale of (-2, 3, 1) is reported as (2, 3, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {ToVector3(GetColumn(0)).magnitude(), ToVector3(GetColumn(1)).magnitude(),
            ToVector3(GetColumn(2)).magnitude()};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    }
    return t;
}

// Cofactor expansion in double; the adjugate gives the inverse.
Matrix4x4 Matrix4x4::inverse() const {
    // Double precision limits the loss when these triple products nearly cancel.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
    double inv[16];
    // inv receives the transposed cofactors in the same column-major order as a, so the final loop
    // only has to divide by the determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the source is the determinant, so the cofactors are
    // reused. For Scale (2, 4, 1), inv[0] is 4 and det is 2 * 4 = 8, which makes the first result
    // entry 0.5.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero counts as singular; a tiny determinant still yields an inverse with very
    // large entries. NaN or infinite fields make det non-finite and also end here.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i] / det);
    return r;
}

// Expands along the first row, m00, m01, m02 and m03, with alternating signs. For a TRS matrix
// this is the product of the three scales, negative when the transform mirrors. The result is
// narrowed to float, so it can reach 0 for a matrix that inverse(), testing its own double value,
// still inverts.
float Matrix4x4::determinant() const {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
    double c0 = a[5] * (a[10] * a[15] - a[14] * a[11]) - a[9] * (a[6] * a[15] - a[14] * a[7]) +
                a[13] * (a[6] * a[11] - a[10] * a[7]);
    double c1 = a[1] * (a[10] * a[15] - a[14] * a[11]) - a[9] * (a[2] * a[15] - a[14] * a[3]) +
                a[13] * (a[2] * a[11] - a[10] * a[3]);
    double c2 = a[1] * (a[6] * a[15] - a[14] * a[7]) - a[5] * (a[2] * a[15] - a[14] * a[3]) +
                a[13] * (a[2] * a[7] - a[6] * a[3]);
    double c3 = a[1] * (a[6] * a[11] - a[10] * a[7]) - a[5] * (a[2] * a[11] - a[10] * a[3]) +
                a[9] * (a[2] * a[7] - a[6] * a[3]);
    return static_cast<float>(a[0] * c0 - a[4] * c1 + a[8] * c2 - a[12] * c3);
}

// Uses exact equality, so a product such as m * m.inverse() may fail this through rounding alone.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // With w = 0 there is no finite point to divide down to, so the undivided coordinates are
    // returned instead of infinities or NaN.
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the translation column, so directions and offsets do not depend on position. The
// length changes with scale, and the result is not normalized.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// The product applies b first, then a, so a parent matrix goes on the left of its child's local
// one.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a(row, k) * b(k, col);
            r(row, col) = s;
        }
    }
    return r;
}

// Does not divide by w. An input w of 1 picks up the translation column, and 0 ignores it.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Float comparison makes 0 and -0 equal, while a matrix holding NaN differs even from itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace engine
