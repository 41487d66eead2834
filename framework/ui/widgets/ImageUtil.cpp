/*
 * Builds the overlap of two polygons from simpler tests. PolygonClip gathers the edge crossings
 * that GetIntersection finds and the corners that Contains places inside the other polygon, then
 * lets EdgeUtil order them as a hull. That works for convex input because the overlap of convex
 * shapes is itself convex.
 */
#include "framework/ui/widgets/ImageUtil.h"

#include <cmath>

#include "framework/ui/widgets/EdgeUtil.h"

namespace GameFrame {

using engine::Vector2;

// The first test accepts a descending pair, the second an ascending one. For a = 3 with X0 = 5 and
// X1 = 1 the differences are -2 and 2, so the first passes.
bool ImageUtil::Between(float a, float X0, float X1) {
    const double d0 = static_cast<float>(a - X0);
    const double d1 = static_cast<float>(a - X1);
    if (d0 < 1e-8 && d1 > -1e-8) return true;
    return d0 > -1e-8 && d1 < 1e-6;
}

bool ImageUtil::GetIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                                Vector2& interPoint) {
    interPoint = Vector2(0, 0);
    // Vertical segments get their own branches because their slope would divide by an x difference
    // of about zero.
    const bool vertical1 = std::fabs(static_cast<double>(p2.x - p1.x)) < 1e-6;
    const bool vertical2 = std::fabs(static_cast<double>(p4.x - p3.x)) < 1e-6;
    const float k1 = vertical1 ? 0.0f : (p2.y - p1.y) / (p2.x - p1.x);
    const float k2 = vertical2 ? 0.0f : (p4.y - p3.y) / (p4.x - p3.x);
    if (vertical1 && vertical2) return false;
    if (vertical1) {
        if (!Between(p1.x, p3.x, p4.x)) return false;
        const float y = (p1.x - p3.x) * k2 + p3.y;
        if (!Between(y, p1.y, p2.y)) return false;
        interPoint = Vector2(p1.x, y);
        return true;
    }
    if (vertical2) {
        if (!Between(p3.x, p1.x, p2.x)) return false;
        const float y = k1 * (p3.x - p2.x) + p2.y;
        if (!Between(y, p3.y, p4.y)) return false;
        interPoint = Vector2(p3.x, y);
        return true;
    }
    if (std::fabs(static_cast<double>(k1 - k2)) < 1e-6) return false;
    // From (0,0)-(4,4) and (0,4)-(4,0) the slopes are 1 and -1, so x = 4 / 2 = 2. The lines are
    // endless, hence the range checks that follow.
    const float x = ((p3.y - p1.y) - (k2 * p3.x - k1 * p1.x)) / (k1 - k2);
    if (!Between(x, p1.x, p2.x) || !Between(x, p3.x, p4.x)) return false;
    interPoint = Vector2(x, k1 * (x - p1.x) + p1.y);
    return true;
}

bool ImageUtil::Contains(const Vector2& p, const std::vector<Vector2>& vertices) {
    int crossings = 0;
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = vertices[i];
        const Vector2& b = vertices[(i + 1) % n];
        // The half-open test counts a corner shared by a rising pair of edges once, and it rules
        // out a.y == b.y, which the next line divides by.
        const bool straddles = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (straddles && p.x < a.x + (b.x - a.x) * ((p.y - a.y) / (b.y - a.y))) ++crossings;
    }
    return crossings % 2 == 1;
}

bool ImageUtil::PolygonClip(const std::vector<Vector2>& poly1, const std::vector<Vector2>& poly2,
                            std::vector<Vector2>& interPoly) {
    interPoly = {};
    if (poly1.size() <= 2 || poly2.size() <= 2) return false;
    std::vector<Vector2> gathered;
    for (size_t i = 0; i < poly1.size(); ++i) {
        const Vector2& a = poly1[i];
        const Vector2& b = poly1[(i + 1) % poly1.size()];
        for (size_t j = 0; j < poly2.size(); ++j) {
            Vector2 hit;
            if (GetIntersection(a, b, poly2[j], poly2[(j + 1) % poly2.size()], hit)) gathered.push_back(hit);
        }
    }
    // Corners are needed besides crossings: when one polygon lies wholly within the other, no
    // edges cross.
    for (const Vector2& p : poly1) {
        if (Contains(p, poly2)) gathered.push_back(p);
    }
    for (const Vector2& p : poly2) {
        if (Contains(p, poly1)) gathered.push_back(p);
    }
    // This must come before the hull, which throws on an empty list.
    if (gathered.empty()) return false;
    interPoly = EdgeUtil::CreateConvexOutside(gathered);
    return true;
}

}  // namespace GameFrame
