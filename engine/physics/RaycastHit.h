#pragma once
// RaycastHit: one hit of a physics query.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Ref<Rigidbody> rigidbody() const;
    Ref<Transform> transform() const;
    Ref<GameObject> gameObject() const;
};

// Whether queries report trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
