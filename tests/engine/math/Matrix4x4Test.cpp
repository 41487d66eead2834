/*
 * Checks 4x4 transforms against the same work done with quaternions and vectors, so that a mistake
 * in the matrix code cannot hide in the expected value. A shared table of position, rotation and
 * scale feeds the transform and inverse tests; the others pin down storage order, product order,
 * decomposition and the divide by w.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// From plain to awkward: identity, a quarter turn with an offset, uneven scale with a mixed
// rotation, and a mirror on x, whose determinant is negative.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -45, 60}, {2, 3, 0.5f}},
    {{5, 5, 5}, {0, 0, 0}, {-1, 1, 1}},
};

TEST(Matrix4x4, TrsTransformsScaleThenRotationThenTranslation) {
    const Vector3 p(1, -2, 0.5f);
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        Quaternion r = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, r, c.scale);
        Vector3 expected = r * Vector3::Scale(c.scale, p) + c.position;
        EXPECT_VEC3_NEAR(m.MultiplyPoint3x4(p), expected, 1e-4f);
        EXPECT_VEC3_NEAR(m.MultiplyPoint(p), expected, 1e-4f);
        // A vector is a direction, so the translation is left out.
        EXPECT_VEC3_NEAR(m.MultiplyVector(p), r * Vector3::Scale(c.scale, p), 1e-4f);
    }
}

TEST(Matrix4x4, InverseOfTrsUndoesIt) {
    const Vector3 p(3, 1, -7);
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = m.inverse();
        EXPECT_VEC3_NEAR(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f);
        Matrix4x4 product = m * inv;
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::identity()[i], 1e-5f) << i;
    }
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // Flattening y loses information, so no inverse exists and the zero matrix stands for that.
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
    // Element index is column * 4 + row, so the translation in column 3 starts at 12, while the
    // two-argument form takes row first.
    EXPECT_EQ(m[12], 7.0f);
    EXPECT_EQ(m[13], 8.0f);
    EXPECT_EQ(m[14], 9.0f);
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
    // Indexes outside 0..15 read as 0.
    EXPECT_EQ(m[16], 0.0f);
    EXPECT_EQ(m[-1], 0.0f);
}

TEST(Matrix4x4, ProductComposesRightOperandFirst) {
    Matrix4x4 parent = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0), Vector3::one() * 2.0f);
    Matrix4x4 child = Matrix4x4::TRS(Vector3(0, 0, 1), Quaternion::Euler(90, 0, 0), Vector3::one());
    Vector3 p(0, 1, 0);
    EXPECT_VEC3_NEAR((parent * child).MultiplyPoint3x4(p), parent.MultiplyPoint3x4(child.MultiplyPoint3x4(p)),
                     1e-5f);
}

TEST(Matrix4x4, DecomposesTrsParts) {
    Quaternion r = Quaternion::Euler(20, 50, -10);
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), r, Vector3(2, 3, 4));
    EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
    EXPECT_VEC3_NEAR(m.lossyScale(), Vector3(2, 3, 4), 1e-5f);
    // Compared by angle, since a rotation can come back as q or -q.
    EXPECT_LT(Quaternion::Angle(m.rotation(), r), 0.05f);
    // The rotation contributes 1, leaving 2 * 3 * 4 = 24.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // Makes w come out as 2, so MultiplyPoint halves (2, 4, 6), while MultiplyPoint3x4 ignores the
    // bottom row and returns it as it is.
    m.m33 = 2.0f;
    EXPECT_EQ(m.MultiplyPoint(Vector3(2, 4, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(2, 4, 6)), Vector3(2, 4, 6));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_EQ(m.transpose().transpose(), m);
}

}  // namespace
}  // namespace engine
