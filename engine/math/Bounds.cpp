/*
 * Builds, tests and grows the box through its two corners, which min() and max() derive from
 * center and extents. The tests expect extents that are not negative.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // From -0.5 to 2 on an axis gives extent 1.25 and center 0.75.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 lo = min(), hi = max();
    Vector3 olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since the box is aligned to the axes.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

}  // namespace engine
