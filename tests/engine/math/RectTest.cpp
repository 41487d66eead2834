/*
 * Pins down how a rectangle given as x, y, width and height treats its edges, negative sizes,
 * overlap and derived values. Each test builds its own rectangles, so none depends on another.
 * Only the last test changes a rectangle, and there each expectation builds on the setters above
 * it.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},  {{5, 2}, true},       {{10, 2}, false},
        {{5, 5}, false}, {{-0.01f, 2}, false}, {{9.99f, 4.99f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
}

TEST(Rect, NegativeSizeSwapsMinAndMax) {
    // The x edges are 10 and 10 - 4 = 6, the y edges 10 and 10 - 2 = 8; the smaller becomes the
    // minimum.
    Rect r(10, 10, -4, -2);
    EXPECT_EQ(r.xMin(), 6.0f);
    EXPECT_EQ(r.xMax(), 10.0f);
    EXPECT_EQ(r.yMin(), 8.0f);
    EXPECT_TRUE(r.Contains(Vector2(7, 9)));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(-5, 20, 5, 5)));
}

TEST(Rect, DerivedValuesAndEdgeSetters) {
    Rect r = Rect::MinMaxRect(2, 4, 6, 10);
    EXPECT_EQ(r, Rect(2, 4, 4, 6));
    EXPECT_EQ(r.center(), Vector2(4, 7));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.position(), Vector2(2, 4));
    // The right edge stays at 6, so the width grows from 4 to 6.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 4, 6, 6));
    r.SetYMax(5);
    EXPECT_EQ(r, Rect(0, 4, 6, 1));
    // Size is kept: half of 6 by 1 puts the corner at (-3, -0.5).
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-3, -0.5f, 6, 1));
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), Vector2(0.5f, 0.25f)), Vector2(5, 5));
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 10, 20), Vector2(5, 5)), Vector2(0.5f, 0.25f));
}

}  // namespace
}  // namespace engine
