/*
 * The static calls work on two places: the process-wide Settings(), which exist without a world,
 * and the current PhysicsWorld, which may be absent. Setters store their value in Settings()
 * first, and some then tell a live world; a world made later reads gravity and the bounce
 * threshold from there in its constructor. Queries never make a world and report nothing found
 * when there is none. Simulate and IgnoreCollision do make one, which needs a running engine.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

namespace engine {

using physics::PhysicsWorld;
using physics::Settings;

namespace {
// Reduces the three-way choice to the yes or no the world takes: only UseGlobal consults the
// setting, read afresh at each query.
bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Settings().queriesHitTriggers);
}
// Guards the matrix code, where a layer is both an index into 32 rows and a shift of a 32-bit
// word; 31 passes, 32 and -1 are logged and refused.
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer <= 31) return true;
    Log::Error(std::string("Physics.") + what + ": layer " + std::to_string(layer) + " is outside 0..31; ignored.");
    return false;
}
}  // namespace

// A hit with no collider, such as a default-constructed one, gives an empty reference here and in
// the two accessors below.
Ref<Rigidbody> RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : Ref<Rigidbody>(); }
Ref<Transform> RaycastHit::transform() const { return collider ? collider->transform() : Ref<Transform>(); }
Ref<GameObject> RaycastHit::gameObject() const { return collider ? collider->gameObject() : Ref<GameObject>(); }

Vector3 Physics::gravity() { return Settings().gravity; }

void Physics::SetGravity(const Vector3& g) {
    Settings().gravity = g;
    if (auto* w = PhysicsWorld::Get(false)) w->SetGravity(g);
}

bool Physics::queriesHitTriggers() { return Settings().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { Settings().queriesHitTriggers = value; }
bool Physics::autoSyncTransforms() { return Settings().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool value) { Settings().autoSyncTransforms = value; }

void Physics::SyncTransforms() {
    if (auto* w = PhysicsWorld::Get(false)) w->Sync();
}

float Physics::bounceThreshold() { return Settings().bounceThreshold; }

void Physics::SetBounceThreshold(float value) {
    Settings().bounceThreshold = value;
    if (auto* w = PhysicsWorld::Get(false)) w->SetBounceThreshold(value);
}

float Physics::sleepThreshold() { return Settings().sleepThreshold; }
void Physics::SetSleepThreshold(float value) {
    Settings().sleepThreshold = value < 0 ? 0.0f : value;
    // No value is passed along, so the clamped threshold has to be in Settings() before this call.
    if (auto* w = PhysicsWorld::Get(false)) w->FollowSleepThreshold();
}

bool Physics::autoSimulation() { return Settings().autoSimulation; }
void Physics::SetAutoSimulation(bool value) { Settings().autoSimulation = value; }

// Ignores autoSimulation, which only FixedStep checks. Step itself returns early for a step that
// is not above zero, and logs an error when called while a step is running.
void Physics::Simulate(float step) {
    if (auto* w = PhysicsWorld::Get(true)) w->Step(step);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::Get(false);
    if (!w) return false;
    auto hits = w->RayHits(ray, maxDistance, layerMask, HitsTriggers(triggers), true);
    if (hits.empty()) return false;
    // Written only on success, so the caller's hit keeps its old contents after a miss.
    hit = hits[0];
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::Get(false);
    if (!w) return {};
    return w->RayHits(ray, maxDistance, layerMask, HitsTriggers(triggers), false);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::Get(false);
    if (!w) return {};
    return w->Overlap(center, radius, layerMask, HitsTriggers(triggers));
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& rotation, int layerMask,
                                               QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::Get(false);
    if (!w) return {};
    return w->OverlapBox(center, halfExtents, rotation, layerMask, HitsTriggers(triggers));
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    auto* w = PhysicsWorld::Get(false);
    return w && w->Sweep(ray, radius, maxDistance, layerMask, HitsTriggers(triggers), hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before any bit changes, so a bad one leaves the matrix as it was.
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    auto& m = Settings().matrix;
    // Changes one direction of a pair; calling it both ways keeps the matrix symmetric. Ignoring 8
    // and 9 clears bit 9 of row 8, then bit 8 of row 9.
    auto set = [&](int a, int b) {
        if (ignore) {
            m[static_cast<size_t>(a)] &= ~(1u << b);
        } else {
            m[static_cast<size_t>(a)] |= 1u << b;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
    if (auto* w = PhysicsWorld::Get(false)) w->RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision")) {
        return false;
    }
    // The matrix stores who collides, hence the negation. The false returned above for a bad layer
    // agrees with Collide, which lets out-of-range layers collide.
    return !Settings().Collide(layer1, layer2);
}

Physics::CollisionMatrix Physics::GetLayerCollisionMatrix() { return Settings().matrix; }

void Physics::SetLayerCollisionMatrix(const CollisionMatrix& matrix) {
    // A pair collides only when both rows say so, which keeps the matrix symmetric.
    CollisionMatrix m = matrix;
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j) {
            // Tests the untouched argument while clearing bits in the copy. If row 3 has bit 5 but
            // row 5 lacks bit 3, the pass at i=3, j=5 clears bit 5 of row 3.
            bool both = ((matrix[static_cast<size_t>(i)] >> j) & 1u) && ((matrix[static_cast<size_t>(j)] >> i) & 1u);
            if (!both) m[static_cast<size_t>(i)] &= ~(1u << j);
        }
    }
    Settings().matrix = m;
    if (auto* w = PhysicsWorld::Get(false)) w->RefilterAll();
}

void Physics::IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore) {
    if (!a || !b) {
        Log::Error("Physics.IgnoreCollision: both colliders are needed; ignored.");
        return;
    }
    // Ignored pairs are kept by the world, not in Settings(), so one must exist to hold them;
    // without a running engine Get logs an error and returns null.
    auto* w = PhysicsWorld::Get(true);
    if (!w) return;
    w->SetIgnored(a.get(), b.get(), ignore);
}

uint64_t Physics::StateHash() {
    auto* w = PhysicsWorld::Get(false);
    // Zero stands for no world; a world without rigid bodies returns the hash's nonzero starting
    // value instead.
    return w ? w->StateHash() : 0;
}

int Physics::bodyCount() {
    auto* w = PhysicsWorld::Get(false);
    return w ? w->objectCount() : 0;
}

}  // namespace engine
