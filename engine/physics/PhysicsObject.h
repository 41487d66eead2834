#pragma once
// PhysicsObject: one entry of the physics world (internal to engine/physics): a rigid body with
// its solid colliders, a static collider, or a trigger collider, with the Bullet object built
// for it and what the world remembers about it between steps.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

struct PhysicsObject {
    enum class Kind { Static, Body, Trigger };
    Kind kind = Kind::Static;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Body
    std::unique_ptr<btCollisionShape> root;
    std::vector<std::unique_ptr<btCollisionShape>> owned;  // children of a compound root
    // Static and Trigger: one collider. Body: its solid colliders, in compound child order.
    std::vector<Collider*> colliders;
    std::vector<Collider::ShapeKey> keys;
    std::vector<Transform*> colliderTransforms;  // parallel to colliders, for the per-step checks
    std::vector<Vector3> colliderScales;         // the lossy scales the shapes were built with
    std::vector<Vector3> childOffsets;  // relative pose baked into the compound
    Rigidbody* body = nullptr;          // Body: its body; Trigger: the body it rides on
    Transform* transform = nullptr;     // whose pose the object takes
    GameObject* gameObject = nullptr;   // the transform's object
    // Whether that object has behaviours that may take contact callbacks, as of its component count then.
    size_t receiversSeenAt = static_cast<size_t>(-1);
    bool receivers = false;
    // ComponentListChangeCount() when `receivers` was last confirmed: while it is the same, no
    // component count can have changed either, so the object need not be looked at.
    uint64_t receiversCheckedAt = ~0ull;
    // The object's components as last looked at for contact callbacks, each with its behaviour
    // (null when it is not one, or is a physics component or a renderer); a slot is used only while the
    // component at that index is still the one it names. The slot's weak reference keeps the
    // component's storage from being reused by a later one, so telling them apart needs no
    // look at the component itself.
    struct ComponentSlot {
        const Component* component = nullptr;
        std::weak_ptr<Component> block;
        Behaviour* behaviour = nullptr;
    };
    std::vector<ComponentSlot> slots;
    // The receivers among the object's components, by index, as of ComponentListChangeCount() at
    // receiversListedAt: while that count stays the same, every list is as it was.
    struct ListedReceiver {
        size_t index = 0;
        Behaviour* behaviour = nullptr;
    };
    std::vector<ListedReceiver> receiverList;
    uint64_t receiversListedAt = ~0ull;
    Vector3 lastPosition;               // the transform's pose as last pushed or written back
    Quaternion lastRotation;
    int layer = 0;
    bool kinematic = false;
    bool trigger = false;  // built as a trigger (no contact response)
    bool inWorld = false;
    bool needsRebuild = true;
    bool hasPendingMove = false;
    bool pendingTeleport = false;  // the pending move places the body rather than sweeping it
    Vector3 velocityBefore;  // linear velocity before the current step, for contact reports
    Vector3 pendingPosition;
    Quaternion pendingRotation;
    // Settings last applied to the Bullet body, so only changes are pushed.
    struct Applied {
        float mass = -1, drag = -1, angularDrag = -1, sleep = -1, maxAngular = -1;
        int constraints = -1;
        int ccd = -1;
        int gravity = -1;
    } applied;

    btRigidBody* rigid() const { return kind == Kind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    // The collider a contact or hit names by its compound child index.
    Collider* ColliderAt(int childIndex) const;
};

// The world's entry behind a Bullet object, or null (a query's probe).
inline PhysicsObject* ObjectOf(const btCollisionObject* obj) {
    return obj ? static_cast<PhysicsObject*>(obj->getUserPointer()) : nullptr;
}

// As built: a collider's trigger flag changed by code takes effect at the next sync.
inline bool IsTriggerObject(const PhysicsObject& o) { return o.trigger; }

inline bool IsDynamicBody(const PhysicsObject& o) { return o.kind == PhysicsObject::Kind::Body && !o.kinematic; }

}  // namespace engine::physics
