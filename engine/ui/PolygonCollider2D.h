#pragma once
// PolygonCollider2D: a 2D polygon area on an object, in its local space (x, y), for point
// hit tests of UI shapes. One path, the last point joined to the first.
//
//   auto area = go->AddComponent<PolygonCollider2D>();
//   area->points = {{-50, -50}, {-50, 50}, {50, 0}};
//   bool hit = area->OverlapPoint(worldPoint);
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class PolygonCollider2D : public Behaviour {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D&) = default;

    std::vector<Vector2> points;
    Vector2 offset;

    // Whether a world point lies inside the polygon (even-odd rule); false while disabled.
    bool OverlapPoint(const Vector2& worldPoint) const;
    // The polygon's triangles (indices into points).
    std::vector<int> Triangles() const;

    REFLECT(PolygonCollider2D, "engine.PolygonCollider2D", void)
};

}  // namespace engine
