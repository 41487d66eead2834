#pragma once
// Matrix4x4: a 4x4 transform matrix. Fields are named m<row><column> and laid
// out column by column, so operator[](i) indexes column-major as the engine
// this mirrors does. Points are column vectors: M * p.
//
//   Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
//   Vector3 world = m.MultiplyPoint3x4(local);
//   Vector3 back = m.inverse().MultiplyPoint3x4(world);
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    // Column-major index 0..15; out-of-range indices read as 0 and writes are dropped.
    float operator[](int index) const;
    float& operator[](int index);
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Rotation part of a TRS matrix with positive scale.
    Quaternion rotation() const;
    // Column lengths, sign-less: the scale of a TRS matrix without shear.
    Vector3 lossyScale() const;

    // Inverse of a general matrix; the zero matrix when it is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform, dividing by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform: ignores the projective row. Faster and what TRS matrices need.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Exact, field by field.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
