/*
 * Tests a world point against the polygon by moving it into local space, taking off the offset and
 * counting edge crossings.
 */
#include "engine/ui/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Triangulator.h"

namespace engine {

bool PolygonCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    if (!isActiveAndEnabled() || points.size() < 3) return false;
    const Vector3 local = transform()->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, 0));
    const Vector2 p(local.x - offset.x, local.y - offset.y);
    bool inside = false;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        // Each edge crossed towards +x flips the result. The half-open y ranges count a shared
        // corner once and skip horizontal edges, which would divide by zero.
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        if (((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) &&
            p.x < a.x + (b.x - a.x) * ((p.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<int> PolygonCollider2D::Triangles() const { return Triangulator::Triangulate(points); }

}  // namespace engine

REFLECT_DEFINE(::engine::PolygonCollider2D)
