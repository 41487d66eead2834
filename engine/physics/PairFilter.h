#pragma once
// PairFilter: which pairs of the world's objects Bullet may look at (internal to engine/physics).
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

class PhysicsWorld;

// Which pairs Bullet may look at: parts of one body never touch each other, the
// layer matrix and ignored pairs hold, and a pair needs something to report or solve.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    PhysicsWorld* world;
};

}  // namespace engine::physics
