/*
 * Checks a box given by center and full size: its corners, containment, growth and overlap. Faces
 * belong to the box, so points and boxes that just touch it count.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Bounds, ConstructorTakesFullSize) {
    // Extents are half the size, so on y a center of 1 and a size of 4 span -1 to 3.
    Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.max(), Vector3(2, 3, 4));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
}

TEST(Bounds, ContainsIncludesFaces) {
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(b.Contains(Vector3::zero()));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
}

TEST(Bounds, EncapsulateGrowsToIncludePointsAndBoxes) {
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3(2, -1, 0));
    EXPECT_EQ(b.min(), Vector3(0, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0, 0));
    // This box spans -1 to 1 on x and y and 4 to 6 on z.
    b.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 1, 6));
    b.Encapsulate(Vector3(1, 0, 1));
    EXPECT_EQ(b.max(), Vector3(2, 1, 6));
}

TEST(Bounds, IntersectsCountsTouchingFaces) {
    Bounds a(Vector3::zero(), Vector3(2, 2, 2));
    // The faces meet at x = 1.
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(0.5f, 0.5f, 0.5f), Vector3(0.1f, 0.1f, 0.1f))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(0, 3, 0), Vector3(1, 1, 1))));
    // Each coordinate is clamped to -1..1 separately.
    EXPECT_EQ(a.ClosestPoint(Vector3(5, 0, -5)), Vector3(1, 0, -1));
    EXPECT_FLOAT_EQ(a.SqrDistance(Vector3(3, 0, 0)), 4.0f);
}

}  // namespace
}  // namespace engine
