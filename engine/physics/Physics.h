#pragma once
// Physics: the world's settings and queries. The world steps on the engine's
// fixed step (Time::fixedDeltaTime): FixedUpdate of the behaviours, then the
// step, then contact callbacks; transforms are written back after the step.
//
//   RaycastHit hit;
//   if (Physics::Raycast(camera->ScreenPointToRay(p), hit, 100.0f, LayerMask::GetMask({"Tile"}))) pick(hit.collider);
//   Physics::IgnoreLayerCollision(8, 9);             // balls pass through the rail layer
//   Physics::SetGravity(Vector3(0, -20, 0));
//
// Queries see transforms moved by code since the last step (autoSyncTransforms
// on, the default); with it off they see the poses of the last step until
// SyncTransforms() is called.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ray.h"

namespace engine {

class Physics {
public:
    Physics() = delete;

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Whether queries report triggers when asked with QueryTriggerInteraction::UseGlobal.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    // Pushes transforms moved by code to the world now.
    static void SyncTransforms();
    // Speeds below this do not bounce.
    static float bounceThreshold();
    static void SetBounceThreshold(float value);
    // The engine-wide sleep threshold (mass-normalised kinetic energy): every body takes it when
    // made and follows a change of it, unless it was given a threshold of its own
    // (Rigidbody::sleepThreshold). Negative values clamp to 0.
    static float sleepThreshold();
    static void SetSleepThreshold(float value);
    // Whether the engine steps the world itself on the fixed step (on by default).
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);
    // Steps the world by `step` seconds now, with callbacks, as the engine does each fixed step.
    static void Simulate(float step);

    static constexpr float kInfinity = 3.402823466e+38f;

    // The nearest hit along the ray within maxDistance, or false.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit (one per collider), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in the order the world holds them.
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius,
                                                    int layerMask = LayerMask::kAllLayers,
                                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the box (half sizes per axis, turned by `rotation`), in the
    // order the world holds them.
    static std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                 const Quaternion& rotation = Quaternion::identity(),
                                                 int layerMask = LayerMask::kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray: the first collider it touches. Colliders the
    // sphere overlaps at its start are not reported.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: whether contacts between two layers are ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Bit j of entry i set: layers i and j collide. A stored matrix loads whole (it is made symmetric).
    using CollisionMatrix = std::array<uint32_t, 32>;
    static CollisionMatrix GetLayerCollisionMatrix();
    static void SetLayerCollisionMatrix(const CollisionMatrix& matrix);
    // Two colliders: their contact ignored (or no longer) whatever their layers.
    static void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore = true);

    // A hash of every body's position, rotation and velocities as the world
    // holds them, in the world's order: equal hashes mean the same state, bit for bit.
    static uint64_t StateHash();
    // Bodies (rigid bodies and static colliders) in the world.
    static int bodyCount();
};

}  // namespace engine
