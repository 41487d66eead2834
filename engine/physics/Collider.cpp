/*
 * Ties a collider's enabled state to its entry in the physics world and answers spatial queries
 * through that world. Enabling adds the collider; disabling, destroying and destruction take it
 * out. Queries need a world and, for bounds, an entry in it, and have a plain answer when there is
 * none.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

Collider::~Collider() {
    // Normally removed when disabled; a world still holding it must not keep a dangling pointer.
    if (object_) {
        if (auto* world = physics::PhysicsWorld::Get(false)) world->RemoveCollider(this);
    }
}

void Collider::OnEnable() {
    if (auto* world = physics::PhysicsWorld::Get(true)) world->AddCollider(this);
}

void Collider::OnDisable() {
    if (auto* world = physics::PhysicsWorld::Get(false)) world->RemoveCollider(this);
}

void Collider::OnDestroy() { OnDisable(); }

Ref<PhysicMaterial> Collider::material() {
    // The first call copies the material and later calls return that copy. Assigning another
    // sharedMaterial breaks the match, so the next call copies again.
    if (!sharedMaterial || sharedMaterial.get() != ownMaterial_) {
        auto copy = sharedMaterial ? std::make_shared<PhysicMaterial>(*sharedMaterial)
                                   : std::make_shared<PhysicMaterial>("Default");
        copy->SetName(copy->name() + " (Instance)");
        sharedMaterial = Ref<PhysicMaterial>(copy);
        ownMaterial_ = copy.get();
    }
    return sharedMaterial;
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!object_ || !object_->body) return {};
    // The world keeps only Rigidbodies here: no checked cast needed (contact reports ask for it often).
    return Ref<Rigidbody>(std::static_pointer_cast<Rigidbody>(object_->body->shared_from_this()));
}

Bounds Collider::bounds() const {
    auto* world = physics::PhysicsWorld::Get(false);
    // Outside the world there is no shape to measure, so the result is a zero-sized box at the
    // transform's position.
    if (!world || !object_) return Bounds(transform()->position(), Vector3::zero());
    return world->BoundsOf(*this);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const { return bounds().ClosestPoint(position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto* world = physics::PhysicsWorld::Get(false);
    // Without a world this is a miss and `hit` is left untouched.
    return world && world->RaySingle(*this, ray, maxDistance, hit);
}

}  // namespace engine

REFLECT_DEFINE(::engine::Collider)
