#pragma once
// PhysicsWorld::ContactEvent: one contact or trigger report of a step, as the contact pass
// collects it and the dispatch hands it to the behaviours (internal to engine/physics).
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

struct PhysicsWorld::ContactEvent {
    enum class Type { Enter, Stay, Exit } type = Type::Enter;
    bool trigger = false;
    Ref<Collider> a, b;
    Vector3 relativeVelocity;  // of b relative to a
    Vector3 impulse;           // on a
    struct Point {
        Vector3 point, normalOnA;  // normal points from b towards a
        float separation;
    };
    std::vector<Point> points;
    // Enter and Stay: the pair, which holds the colliders (rawA and rawB name them in the order
    // the points were taken). Exit: none; a and b hold the colliders.
    PairState* pair = nullptr;
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    bool quietA = false, quietB = false;  // rawA's and rawB's sides listen to nothing (see Collect)
};

}  // namespace engine::physics
