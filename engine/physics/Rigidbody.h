#pragma once
// Rigidbody: puts an object under the physics simulation: gravity, forces,
// contacts. Its colliders are those on its object and below it (down to the
// next Rigidbody). The simulation moves the transform after each fixed step;
// a transform moved by code is pushed to the body before the next step.
//
//   auto rb = ball->AddComponent<Rigidbody>();
//   rb->mass = 2.0f;
//   rb->collisionDetectionMode = CollisionDetectionMode::Continuous;   // fast: no tunnelling
//   rb->AddForce(Vector3(0, 10, 0), ForceMode::Impulse);
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace physics {
struct PhysicsObject;
class PhysicsWorld;
}  // namespace physics

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
REFLECT_ENUM(ForceMode, "engine.ForceMode", Force, Impulse, VelocityChange, Acceleration)
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
REFLECT_ENUM(CollisionDetectionMode, "engine.CollisionDetectionMode", Discrete, Continuous, ContinuousDynamic,
             ContinuousSpeculative)
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
REFLECT_ENUM(RigidbodyInterpolation, "engine.RigidbodyInterpolation", None, Interpolate, Extrapolate)

// Bit flags; combine with |.
enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

class Rigidbody : public Behaviour {
public:
    // Takes the engine's sleep threshold (Physics::sleepThreshold) as it is now.
    Rigidbody();
    // A copy gets its own body when enabled; velocities start from the original's.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Settings read at every step (changes apply at the next one).
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Kept for the drawing side; the simulation itself always steps whole fixed steps.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    // Mass-normalised kinetic energy below which a body may fall asleep. It starts as the
    // engine's value and follows it (Physics::SetSleepThreshold) until it is given one of its own.
    float sleepThreshold = 0.005f;
    float maxAngularVelocity = 7.0f;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& v);

    // Force and Acceleration act over the next step; Impulse and VelocityChange change the velocity now.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose at the next step; a kinematic body sweeps there, pushing dynamic bodies.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // The body's pose in the simulation (the transform's before the first step).
    Vector3 position() const;
    Quaternion rotation() const;
    // Places the body at the next step without sweeping (a kinematic body pushes nothing on the way);
    // the transform follows after that step.
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    // Centre of mass in world space.
    Vector3 worldCenterOfMass() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    REFLECT(Rigidbody, "engine.Rigidbody", void, FIELD(mass), FIELD(drag), FIELD(angularDrag), FIELD(useGravity),
            FIELD(isKinematic), FIELD(constraints), FIELD(collisionDetectionMode), FIELD(interpolation),
            FIELD(sleepThreshold), FIELD(maxAngularVelocity))

    physics::PhysicsObject* physicsObject() const { return object_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics::PhysicsWorld;
    physics::PhysicsObject* object_ = nullptr;
    // The engine's sleep threshold this body last took: while sleepThreshold still equals it,
    // the body follows the engine's value.
    float engineSleepThreshold_ = 0.005f;
    // Velocities set before the body exists (or while disabled) wait here.
    Vector3 velocity_ = Vector3::zero();
    Vector3 angularVelocity_ = Vector3::zero();
};

}  // namespace engine
