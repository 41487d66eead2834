#pragma once
// Collider: the shape an object has for physics: contacts with other
// colliders, triggers, and queries (raycasts, overlaps). A collider on or
// below an object with a Rigidbody moves with that body; one without a body
// is static and follows its transform when code moves it.
//
//   auto box = go->AddComponent<BoxCollider>();
//   box->size = Vector3(2, 1, 2);
//   box->isTrigger = true;            // reports OnTriggerEnter instead of colliding
//
// Changes to the shape fields take effect at the next physics step or query.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ray.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct RaycastHit;

namespace physics {
struct PhysicsObject;
class PhysicsWorld;
}  // namespace physics

class Collider : public Behaviour {
public:
    Collider() = default;
    // A copy gets its own place in the world when it is enabled.
    Collider(const Collider& other)
        : Behaviour(other), isTrigger(other.isTrigger), sharedMaterial(other.sharedMaterial) {}
    ~Collider() override;

    bool isTrigger = false;
    Ref<PhysicMaterial> sharedMaterial;
    // This collider's own copy of the material, made on first access.
    Ref<PhysicMaterial> material();

    // The body this collider moves with; empty for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    // The point of the shape nearest to `position` (the position itself when inside).
    // Mesh colliders answer with the nearest point of their bounds.
    virtual Vector3 ClosestPoint(const Vector3& position) const;
    // A ray against this collider alone, whatever its layer or trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    REFLECT(Collider, "engine.Collider", void, FIELD(isTrigger))

    // What the shape was built from; a change rebuilds it. Plumbing for the world.
    struct ShapeKey {
        std::array<float, 10> values{};
        const void* mesh = nullptr;
        int meshVersion = 0;
        bool operator==(const ShapeKey&) const = default;
    };
    virtual ShapeKey Key(const Vector3& lossyScale) const = 0;
    // A new Bullet shape for the given scale, and the local offset of its centre.
    virtual btCollisionShape* CreateShape(const Vector3& lossyScale, Vector3& center) const = 0;
    physics::PhysicsObject* physicsObject() const { return object_; }
    void SetPhysicsObject(physics::PhysicsObject* object) { object_ = object; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics::PhysicsWorld;
    physics::PhysicsObject* object_ = nullptr;  // where the world keeps this collider, while enabled
    const PhysicMaterial* ownMaterial_ = nullptr;  // the copy material() made, while assigned
};

}  // namespace engine
