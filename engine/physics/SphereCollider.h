#pragma once
// SphereCollider: a sphere of `radius` at `center`; the radius scales by the
// largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    Vector3 center = Vector3::zero();
    float radius = 0.5f;

    Vector3 ClosestPoint(const Vector3& position) const override;
    ShapeKey Key(const Vector3& lossyScale) const override;
    btCollisionShape* CreateShape(const Vector3& lossyScale, Vector3& outCenter) const override;

    REFLECT(SphereCollider, "engine.SphereCollider", Collider, FIELD(radius))
};

}  // namespace engine
