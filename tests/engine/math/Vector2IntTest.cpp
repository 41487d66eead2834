/*
 * Checks integer vector division, conversion, hashing, distance and clamping with small
 * hand-computed values.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Vector2Int.h"

namespace engine {
namespace {

TEST(Vector2Int, DivisionTruncatesAndByZeroGivesZero) {
    // Truncation goes toward zero, so -7 / 2 is -3, not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(7, 7) / 0, Vector2Int::zero());
}

TEST(Vector2Int, ConvertsToVector2AndHashesForGridMaps) {
    Vector2 v = Vector2Int(2, -3);
    EXPECT_EQ(v, Vector2(2, -3));
    // The repeated {1, 2} collapses, while swapped or negated components remain separate cells.
    std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}, {-1, 2}};
    EXPECT_EQ(cells.size(), 3u);
}

TEST(Vector2Int, DistanceAndClamp) {
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
    Vector2Int c(5, -5);
    c.Clamp({0, 0}, {3, 3});
    EXPECT_EQ(c, Vector2Int(3, 0));
}

}  // namespace
}  // namespace engine
