/*
 * Puts a component's interface over a Bullet body that is reached through object_ and registered
 * with PhysicsWorld on enable. Calls that set velocities or add forces go through Current, which
 * first applies changed settings, while reads go straight to the Bullet body. Moves are not made
 * at once but left pending on object_. Without a body, velocities live in the component's own
 * fields, moves and poses use the transform, and forces do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

// The Bullet body with this frame's settings (constraints, mass) applied, so a change made just before counts.
btRigidBody* Current(physics::PhysicsObject* o) {
    btRigidBody* r = o ? o->rigid() : nullptr;
    if (!r) return nullptr;
    // ApplySettings alters this same Bullet body in place, so r stays valid for the caller.
    if (auto* world = physics::PhysicsWorld::Get(false)) world->ApplySettings(*o);
    return r;
}
}  // namespace

// Both thresholds start equal, which marks the body as following the engine's value. If both are
// 0.005 and the engine goes to 0.01, the body follows, but one set to 0.02 by hand keeps it.
Rigidbody::Rigidbody()
    : sleepThreshold(physics::Settings().sleepThreshold), engineSleepThreshold_(physics::Settings().sleepThreshold) {}

// The velocities are read through the accessors, so the copy gets the live Bullet values. object_
// is not copied, because two components must not share one Bullet body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      constraints(other.constraints),
      collisionDetectionMode(other.collisionDetectionMode),
      interpolation(other.interpolation),
      sleepThreshold(other.sleepThreshold),
      maxAngularVelocity(other.maxAngularVelocity),
      engineSleepThreshold_(other.engineSleepThreshold_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

// A body still registered here must be taken out, or the world would keep a pointer to a dead
// component.
Rigidbody::~Rigidbody() {
    if (object_) {
        if (auto* world = physics::PhysicsWorld::Get(false)) world->RemoveBody(this);
    }
}

void Rigidbody::OnEnable() {
    if (auto* world = physics::PhysicsWorld::Get(true)) world->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (auto* world = physics::PhysicsWorld::Get(false)) world->RemoveBody(this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

Vector3 Rigidbody::velocity() const {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    return r ? FromBt(r->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored even when there is no body, so that velocity() can return it.
    velocity_ = v;
    btRigidBody* r = Current(object_);
    if (!r || isKinematic) return;
    // The factor is 0 on frozen axes and 1 on the rest: (3, 4, 5) with Y frozen becomes (3, 0, 5).
    r->setLinearVelocity(ToBt(v) * r->getLinearFactor());
    // Setting a zero velocity does not wake a sleeping body.
    if (v.sqrMagnitude() > 0.0f) r->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    return r ? FromBt(r->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& v) {
    angularVelocity_ = v;
    btRigidBody* r = Current(object_);
    if (!r || isKinematic) return;
    r->setAngularVelocity(ToBt(v) * r->getAngularFactor());
    if (v.sqrMagnitude() > 0.0f) r->activate(true);
}

// Force and Acceleration add to the force Bullet applies over the next step, while Impulse and
// VelocityChange alter the velocity at once.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* r = Current(object_);
    if (!r || isKinematic) return;
    // Keeps the division for Impulse away from zero.
    float m = mass > 0.0f ? mass : 1e-7f;
    switch (mode) {
        case ForceMode::Force:
            r->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on
            // mass 2 applies a force of 6, and 6 / 2 is 3 again.
            r->applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on mass 4 adds 2.5 to the speed. Setting a velocity does not heed
            // frozen axes by itself, so the factor is applied here, whereas applyCentralForce
            // applies it on its own.
            r->setLinearVelocity(r->getLinearVelocity() + ToBt(force) * r->getLinearFactor() / m);
            break;
        case ForceMode::VelocityChange:
            r->setLinearVelocity(r->getLinearVelocity() + ToBt(force) * r->getLinearFactor());
            break;
    }
    // Bullet does not move a sleeping body, so the push would have no effect without this.
    r->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* r = Current(object_);
    if (!r || isKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            r->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // An angular acceleration: the torque that gives it is the inertia times it.
            r->applyTorque(r->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            // Bullet masks only the resulting spin. Masking the impulse first keeps a push about a
            // frozen axis from turning the body about the others through its inertia.
            r->applyTorqueImpulse(t * r->getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            r->setAngularVelocity(r->getAngularVelocity() + t * r->getAngularFactor());
            break;
    }
    r->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    if (!r || isKinematic) return;
    AddForce(force, mode);
    // The off-centre part turns the body: torque = arm x force.
    Vector3 arm = position - FromBt(r->getCenterOfMassPosition());
    AddTorque(Vector3::Cross(arm, force), mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!object_) {
        transform()->SetPosition(p);
        return;
    }
    // A pending move holds both position and rotation. The first request fills the other half with
    // the current value, and later ones leave it, so MovePosition and MoveRotation can be combined
    // in either order.
    if (!object_->hasPendingMove) object_->pendingRotation = rotation();
    object_->pendingPosition = p;
    object_->hasPendingMove = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!object_) {
        transform()->SetRotation(q);
        return;
    }
    if (!object_->hasPendingMove) object_->pendingPosition = position();
    object_->pendingRotation = q;
    object_->hasPendingMove = true;
}

void Rigidbody::SetPosition(const Vector3& p) {
    MovePosition(p);
    // Position and rotation share this one flag, so it marks the whole pending move as a teleport.
    if (object_) object_->pendingTeleport = true;
}

void Rigidbody::SetRotation(const Quaternion& q) {
    MoveRotation(q);
    if (object_) object_->pendingTeleport = true;
}

// Reads the Bullet pose, so a move that is still pending does not show here yet.
Vector3 Rigidbody::position() const {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    return r ? FromBt(r->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    if (!r) return transform()->rotation();
    btQuaternion q = r->getWorldTransform().getRotation();
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}

Vector3 Rigidbody::worldCenterOfMass() const {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    return r ? FromBt(r->getCenterOfMassPosition()) : transform()->position();
}

void Rigidbody::Sleep() {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    if (!r || isKinematic) return;
    // The velocities are cleared first, so the body does not resume its old motion when woken.
    r->setLinearVelocity(btVector3(0, 0, 0));
    r->setAngularVelocity(btVector3(0, 0, 0));
    r->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    if (r && !isKinematic) r->activate(true);
}

// A kinematic body, or one without a Bullet body, is never reported as asleep.
bool Rigidbody::IsSleeping() const {
    btRigidBody* r = object_ ? object_->rigid() : nullptr;
    return r && !isKinematic && !r->isActive();
}

}  // namespace engine

REFLECT_DEFINE(::engine::Rigidbody)
