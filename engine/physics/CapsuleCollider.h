#pragma once
// CapsuleCollider: a capsule `height` long overall (caps included) and
// `radius` round, along the local axis `direction` (0 x, 1 y, 2 z).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Vector3 ClosestPoint(const Vector3& position) const override;
    ShapeKey Key(const Vector3& lossyScale) const override;
    btCollisionShape* CreateShape(const Vector3& lossyScale, Vector3& outCenter) const override;

    REFLECT(CapsuleCollider, "engine.CapsuleCollider", Collider, FIELD(radius), FIELD(height), FIELD(direction))
};

}  // namespace engine
