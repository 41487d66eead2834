/*
 * Moves rectangle edges, tests points and overlap, and maps to and from normalized coordinates.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace engine {

// With x = 0 and width = 10, SetXMin(4) gives width 6, and SetXMin(12) gives width -2.
void Rect::SetXMin(float value) {
    float oldMax = x + width;
    x = value;
    width = oldMax - value;
}

void Rect::SetYMin(float value) {
    float oldMax = y + height;
    y = value;
    height = oldMax - value;
}

bool Rect::Contains(const Vector2& p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

// Lerp clamps, so coordinates outside 0..1 land on an edge.
Vector2 Rect::NormalizedToPoint(const Rect& r, const Vector2& n) {
    return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, const Vector2& p) {
    return {Mathf::InverseLerp(r.x, r.x + r.width, p.x), Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
}

}  // namespace engine
