/*
 * Pins down the geometry behind shaped widgets: range and point tests, segment intersection,
 * polygon clipping, hull and outline building, and triangulation. The cases use small point lists
 * whose results can be worked out by hand, mostly around the unit square. They fix conventions
 * that callers depend on, such as which edges count as inside, whether an outline repeats its
 * first point, and what remains in an output argument after failure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Texture2D.h"
#include "engine/ui/Triangulator.h"
#include "framework/ui/widgets/EdgeUtil.h"
#include "framework/ui/widgets/ImageUtil.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Vector2;
using Points = std::vector<Vector2>;

// Listed clockwise with y pointing up; the hull and clipping results below use the same direction
// and the same starting corner.
const Points kSquare = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(ImageUtil, BetweenHasItsTolerances) {
    struct Case {
        float a, x0, x1;
        bool expected;
    };
    // The range ends may come in either order. The upper end accepts an excess of about 5e-7 but
    // not 2e-6, while the lower end accepts 5e-9 but not 5e-7, so the two tolerances differ.
    const Case cases[] = {{5, 10, 0, true},          {5, 0, 10, true},  {0, 0, 10, true},       {1.0000005f, 0, 1, true},
                          {-5e-9f, 0, 1, true},      {-5e-7f, 0, 1, false}, {1.000002f, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(ImageUtil::Between(c.a, c.x0, c.x1), c.expected);
    }
}

TEST(ImageUtil, ContainsCountsLeftAndBottomEdgesOnly) {
    struct Case {
        Vector2 p;
        bool inside;
    };
    // Edges are half-open: x = 0 and y = 0 are inside, x = 1 and y = 1 are outside. Of the four
    // corners only (0, 0) counts, so squares laid side by side do not both claim a shared edge.
    const Case cases[] = {{{0.5f, 0.5f}, true}, {{0, 0.5f}, true},   {{0.5f, 0}, true},  {{1, 0.5f}, false},
                          {{0.5f, 1}, false},   {{0, 0}, true},      {{1, 0}, false},    {{0, 1}, false},
                          {{1, 1}, false},      {{2, 0.5f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(ImageUtil::Contains(c.p, kSquare), c.inside);
    }
    EXPECT_FALSE(ImageUtil::Contains({0, 0}, Points{{0, 0}}));
    EXPECT_FALSE(ImageUtil::Contains({0, 0}, Points{}));
}

TEST(ImageUtil, IntersectionsOfTouchingCrossingParallelAndCollinearSegments) {
    // Starts away from every expected result, so a call that leaves it untouched is noticed.
    Vector2 hit(9, 9);
    EXPECT_TRUE(ImageUtil::GetIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit));
    EXPECT_EQ(hit, Vector2(1, 1));
    // Touching at a shared end point counts as an intersection.
    EXPECT_TRUE(ImageUtil::GetIntersection({0, 0}, {1, 1}, {1, 1}, {2, 0}, hit));
    EXPECT_EQ(hit, Vector2(1, 1));
    // The first segment is vertical, so a slope computed as dy / dx would divide by zero.
    EXPECT_TRUE(ImageUtil::GetIntersection({1, -1}, {1, 1}, {0, 0}, {2, 0}, hit));
    EXPECT_EQ(hit, Vector2(1, 0));
    // These segments overlap between x = 1 and x = 2 but have no single crossing point, so
    // collinear input is reported as no hit.
    EXPECT_FALSE(ImageUtil::GetIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}, hit));
    EXPECT_FALSE(ImageUtil::GetIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}, hit));
    // After the failed calls the output holds the origin, not the (1, 0) of the last hit, so
    // callers must look at the return value first.
    EXPECT_EQ(hit, Vector2(0, 0));
    EXPECT_FALSE(ImageUtil::GetIntersection({0, 0}, {0, 2}, {1, 0}, {1, 2}, hit));
}

TEST(ImageUtil, PolygonClipGivesTheOverlapHull) {
    Points overlap;
    const Points inner = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}};
    ASSERT_TRUE(ImageUtil::PolygonClip(inner, kSquare, overlap));
    // The inner square lies wholly inside, so it is its own overlap. The result is a closed
    // outline: four corners plus the first one again.
    EXPECT_EQ(overlap, (Points{{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}));
    const Points far = {{5, 5}, {5, 6}, {6, 6}, {6, 5}};
    EXPECT_FALSE(ImageUtil::PolygonClip(far, kSquare, overlap));
    // The list still held five points from the previous call, so failure has to clear it.
    EXPECT_TRUE(overlap.empty());
    // Two points enclose no area and are rejected.
    EXPECT_FALSE(ImageUtil::PolygonClip(Points{{0, 0}, {1, 1}}, kSquare, overlap));
}

TEST(EdgeUtil, ConvexHullDropsEdgeAndInnerPoints) {
    const Points hull = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Points a = kSquare;
    EXPECT_EQ(EdgeUtil::CreateConvexOutside(a), hull);
    Points b = {{0, 0}, {0, 0.5f}, {0, 1}, {1, 1}, {1, 0}};
    // The point (0, 0.5) lies on the left edge and adds nothing to the hull, so it is left out.
    EXPECT_EQ(EdgeUtil::CreateConvexOutside(b), hull);
    Points c = {{0, 0}, {0, 1}, {0.5f, 0.5f}, {1, 1}, {1, 0}};
    EXPECT_EQ(EdgeUtil::CreateConvexOutside(c), hull);
    // The input list is consumed: hull points are removed from it and the inner point stays
    // behind. Pass a copy if the points are needed afterwards.
    EXPECT_EQ(c, (Points{{0.5f, 0.5f}}));
    Points single = {{3, 4}};
    // A single point is both start and closing point, so it appears twice.
    EXPECT_EQ(EdgeUtil::CreateConvexOutside(single), (Points{{3, 4}, {3, 4}}));
    Points none;
    EXPECT_THROW(EdgeUtil::CreateConvexOutside(none), std::out_of_range);
}

TEST(EdgeUtil, ConcaveOutlineOfAFilledBlockAndOfRepeatedPointsEnds) {
    Points block;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) block.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    // Points in the middle of a straight run, such as (0, 1), are dropped. The walk does not stop
    // at the start again: it goes on through (1, 0) to the centre (1, 1), and the outline is not
    // closed.
    EXPECT_EQ(EdgeUtil::CreateConcaveOutside(block), (Points{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}, {1, 1}}));
    // Identical points give the walk no direction to follow; it must still end, with one point
    // left.
    Points repeated = {{1, 1}, {1, 1}, {1, 1}};
    EXPECT_EQ(EdgeUtil::CreateConcaveOutside(repeated), (Points{{1, 1}}));
}

class EdgeUtilPictureTest : public engine::testing::EngineTest {};

TEST_F(EdgeUtilPictureTest, GetPointsWalksTheOpaquePixels) {
    auto picture = engine::Texture2D::Create(4, 4);
    // All 16 pixels are made transparent first, so the opaque 3 x 3 block is the whole shape and
    // gives the same outline as the point grid above.
    picture->SetPixels(std::vector<engine::Color>(16, engine::Color(0, 0, 0, 0)));
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) picture->SetPixel(x, y, engine::Color(1, 1, 1, 1));
    }
    EXPECT_EQ(EdgeUtil::GetPoints(*picture), (Points{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}, {1, 1}}));
}

TEST(Triangulator, EarClippingCoversSimplePolygonsInTheirWinding) {
    struct Case {
        const char* name;
        Points polygon;
        size_t triangles;
    };
    // A simple polygon of n points gives n - 2 triangles: 4 gives 2, the L with 6 gives 4, and the
    // collinear point still counts, so 5 gives 3.
    const Case cases[] = {
        {"square clockwise", kSquare, 2},
        {"concave L counter-clockwise", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
        {"collinear point", {{0, 0}, {0, 0.5f}, {0, 1}, {1, 1}, {1, 0}}, 3},
        {"too few points", {{0, 0}, {1, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> tris = engine::Triangulator::Triangulate(c.polygon);
        // Stops here on a wrong count, since the loop below reads the indices in threes.
        ASSERT_EQ(tris.size(), c.triangles * 3);
        float area = 0;
        const float sign = engine::Triangulator::SignedArea2(c.polygon) > 0 ? 1.0f : -1.0f;
        for (size_t i = 0; i < tris.size(); i += 3) {
            Points t = {c.polygon[tris[i]], c.polygon[tris[i + 1]], c.polygon[tris[i + 2]]};
            float a = engine::Triangulator::SignedArea2(t);
            // Multiplying by the polygon's sign makes one check serve both windings; a flat
            // triangle has area 0 and fails it too.
            EXPECT_GT(a * sign, 0.0f) << "triangle " << i / 3 << " keeps the winding";
            area += a;
        }
        // The signed areas must add up to the polygon's own, so a gap or a surplus triangle shows
        // in the sum.
        EXPECT_NEAR(area, engine::Triangulator::SignedArea2(c.polygon), 1e-4f);
    }
}

}  // namespace
}  // namespace GameFrame
