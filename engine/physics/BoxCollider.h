#pragma once
// BoxCollider: a box of `size` centred at `center`, in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::one();

    Vector3 ClosestPoint(const Vector3& position) const override;
    ShapeKey Key(const Vector3& lossyScale) const override;
    btCollisionShape* CreateShape(const Vector3& lossyScale, Vector3& outCenter) const override;

    REFLECT(BoxCollider, "engine.BoxCollider", Collider)
};

}  // namespace engine
