// PhysicsWorld: the engine's physics settings and each body's own, pushed to Bullet: gravity,
// bounce and sleep thresholds, mass, drag, constraints, continuous detection, and the pair
// filter's inputs (the layer matrix and ignored pairs).
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

// A body that still has the engine's sleep threshold it last took follows a change of it.
void PhysicsWorld::FollowEngineSleep(Rigidbody& rb) {
    const float engine = Settings().sleepThreshold;
    if (rb.engineSleepThreshold_ == engine) return;
    if (rb.sleepThreshold == rb.engineSleepThreshold_) rb.sleepThreshold = engine;
    rb.engineSleepThreshold_ = engine;
}

void PhysicsWorld::FollowSleepThreshold() {
    for (const auto& o : objects_) {
        if (o->rigid()) ApplySettings(*o);
    }
}

void PhysicsWorld::ApplySettings(PhysicsObject& o) {
    Rigidbody& rb = *o.body;
    FollowEngineSleep(rb);
    btRigidBody* r = o.rigid();
    auto& a = o.applied;
    if (rb.isKinematic != o.kinematic) {
        // A body changing kind leaves and re-enters the world, so Bullet files it anew.
        bool was = o.inWorld;
        RemoveFromWorld(o);
        o.kinematic = rb.isKinematic;
        int flags = r->getCollisionFlags();
        if (o.kinematic) {
            r->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            r->setActivationState(DISABLE_DEACTIVATION);
            r->setLinearVelocity(btVector3(0, 0, 0));
            r->setAngularVelocity(btVector3(0, 0, 0));
        } else {
            r->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            r->forceActivationState(ACTIVE_TAG);
        }
        a.mass = -1;
        if (was) InsertIntoWorld(o);
    }
    float mass = o.kinematic ? 0.0f : std::max(rb.mass, 1e-7f);
    if (mass != a.mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) {
            if (o.root->getShapeType() == EMPTY_SHAPE_PROXYTYPE) {
                inertia = btVector3(1, 1, 1) * (0.1f * mass);
            } else {
                o.root->calculateLocalInertia(mass, inertia);
            }
        }
        r->setMassProps(mass, inertia);
        r->updateInertiaTensor();
        a.mass = mass;
    }
    const float dt = Time::fixedDeltaTime();
    if (rb.drag != a.drag || rb.angularDrag != a.angularDrag) {
        // Bullet scales velocity by (1 - d)^dt each step; this d gives 1 / (1 + drag * dt) per step.
        auto damping = [dt](float drag) {
            if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
            return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
        };
        r->setDamping(damping(rb.drag), damping(rb.angularDrag));
        a.drag = rb.drag;
        a.angularDrag = rb.angularDrag;
    }
    if (rb.sleepThreshold != a.sleep) {
        // Energy per unit mass e = v^2 / 2, so the speed threshold is sqrt(2e).
        float v = std::sqrt(std::max(0.0f, 2.0f * rb.sleepThreshold));
        r->setSleepingThresholds(v, v);
        a.sleep = rb.sleepThreshold;
    }
    if (rb.constraints != a.constraints) {
        int c = rb.constraints;
        r->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1,
                                     c & FreezePositionZ ? 0 : 1));
        r->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1,
                                      c & FreezeRotationZ ? 0 : 1));
        // Motion already under way along a frozen axis stops.
        r->setLinearVelocity(r->getLinearVelocity() * r->getLinearFactor());
        r->setAngularVelocity(r->getAngularVelocity() * r->getAngularFactor());
        a.constraints = c;
    }
    int ccd = rb.collisionDetectionMode == CollisionDetectionMode::Discrete ? 0 : 1;
    if (ccd != a.ccd) {
        if (ccd) {
            // Continuous detection starts once a step moves the body more than half its smallest size.
            btVector3 lo, hi;
            o.root->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 half = (hi - lo) * 0.5f;
            float smallest = std::max(1e-3f, std::min(half.x(), std::min(half.y(), half.z())));
            r->setCcdMotionThreshold(smallest * 0.5f);
            r->setCcdSweptSphereRadius(smallest * 0.8f);
        } else {
            r->setCcdMotionThreshold(0);
            r->setCcdSweptSphereRadius(0);
        }
        a.ccd = ccd;
    }
    int gravity = rb.useGravity ? 1 : 0;
    if (gravity != a.gravity) {
        int flags = r->getFlags();
        if (gravity) {
            r->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
            r->setGravity(ToBt(Settings().gravity));
        } else {
            r->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
            r->setGravity(btVector3(0, 0, 0));
        }
        a.gravity = gravity;
        Wake(o);
    }
}

void PhysicsWorld::Wake(PhysicsObject& o) {
    if (btRigidBody* r = o.rigid()) {
        if (!o.kinematic) r->activate(true);
    }
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    world_->setGravity(ToBt(g));
    for (const auto& o : objects_) {
        if (o->rigid() && o->body->useGravity) Wake(*o);
    }
}

void PhysicsWorld::SetBounceThreshold(float v) { world_->getSolverInfo().m_restitutionVelocityThreshold = v; }

void PhysicsWorld::RefilterAll() {
    for (const auto& o : objects_) {
        if (o->inWorld) world_->refreshBroadphaseProxy(o->object.get());
    }
}

void PhysicsWorld::ForgetIgnoredPairsOf(Collider* c) {
    for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
        it = (it->first == c || it->second == c) ? ignoredPairs_.erase(it) : std::next(it);
    }
}

void PhysicsWorld::SetIgnored(const Collider* a, const Collider* b, bool ignore) {
    std::pair<const Collider*, const Collider*> key{std::min(a, b), std::max(a, b)};
    if (ignore) {
        ignoredPairs_.insert(key);
    } else {
        ignoredPairs_.erase(key);
    }
    for (const Collider* c : {a, b}) {
        if (c->object_ && c->object_->inWorld) world_->refreshBroadphaseProxy(c->object_->object.get());
    }
}

}  // namespace engine::physics
