#pragma once
// Triangulator: ear-clipping triangulation of a simple polygon (no holes, no crossing edges),
// in either winding. The result is index triples into the given points, each triangle wound
// like the polygon.
//
//   std::vector<int> tris = Triangulator::Triangulate({{0, 0}, {0, 1}, {1, 1}, {1, 0}});   // 6 indices
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Triangulator {
public:
    Triangulator() = delete;

    // Fewer than three points give no triangle; a degenerate rest (collinear points) is dropped.
    static std::vector<int> Triangulate(const std::vector<Vector2>& points);
    // Twice the signed area: positive for counter-clockwise (y up).
    static float SignedArea2(const std::vector<Vector2>& points);
};

}  // namespace engine
