#pragma once
// ImageUtil: 2D polygon routines of the shaped widgets, in a widget's local space (y up): a
// tolerant range test, segment intersection, the even-odd point-in-polygon test and the
// overlap of two convex polygons.
//
//   std::vector<Vector2> overlap;
//   if (ImageUtil::PolygonClip(mask, rect, overlap)) { /* overlap ends with its first point */ }
#include <vector>

#include "engine/math/Vector2.h"

namespace GameFrame {

class ImageUtil {
public:
    ImageUtil() = delete;

    // a between X0 and X1 in either order, with a small tolerance at each end.
    static bool Between(float a, float X0, float X1);
    // Whether segments p1-p2 and p3-p4 meet; interPoint is the meeting point, else (0, 0).
    // Parallel (and collinear) segments never meet.
    static bool GetIntersection(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Vector2& p3,
                                const engine::Vector2& p4, engine::Vector2& interPoint);
    // Even-odd rule with half-open edges: points on left and bottom edges are inside.
    static bool Contains(const engine::Vector2& p, const std::vector<engine::Vector2>& vertices);
    // The overlap of two convex polygons as a hull that repeats its first point; false (and an
    // empty list) when they do not overlap or either has fewer than three points.
    static bool PolygonClip(const std::vector<engine::Vector2>& poly1, const std::vector<engine::Vector2>& poly2,
                            std::vector<engine::Vector2>& interPoly);
};

}  // namespace GameFrame
