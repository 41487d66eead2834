#include "engine/scene/WorldBounds.h"

#include <cmath>

namespace engine::WorldBounds {

Bounds Transform(const Bounds& local, const Matrix4x4& m) {
    Bounds out;
    out.center = m.MultiplyPoint3x4(local.center);
    // Each world extent is the sum of the absolute matrix entries times the local extents.
    const Vector3& e = local.extents;
    out.extents = Vector3(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                          std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                          std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
    return out;
}

}  // namespace engine::WorldBounds
