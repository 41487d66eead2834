#pragma once
// PhysicsWorld: the Bullet world behind the physics components (internal to
// engine/physics). One per engine, made when the first collider or body is
// enabled and stepped by a fixed-update system of that engine.
//
// Its work is kept by concern: the world and its step (PhysicsWorld.cpp), the objects and
// their shapes (PhysicsWorldBodies.cpp), settings pushed to Bullet (PhysicsWorldSettings.cpp),
// poses between transforms and bodies (PhysicsWorldPoses.cpp), the contact pass
// (PhysicsWorldContacts.cpp), the callbacks of its reports (PhysicsWorldDispatch.cpp) and the
// queries (PhysicsWorldQueries.cpp).
//
// Each rigid body is one Bullet body whose shape holds its solid colliders
// (a compound when there are several or they are offset). Each static
// collider, and each trigger collider, is one collision object of its own.
// Objects keep the order they were added in, which is the order Bullet
// steps them, so a replay of the same calls gives the same results.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerContacts.h"

namespace engine::physics {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world; made (and hooked to the engine's fixed step) when `create`.
    static PhysicsWorld* Get(bool create);

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);

    // Rebuilds changed shapes and pushes settings and transforms moved by code; with
    // posesOnly, only the transforms (what a query between steps needs).
    void Sync(bool posesOnly = false);
    // Before a query: Sync, unless no transform anywhere changed since the last one.
    void SyncForQuery();
    // One step: sync, simulate, write transforms back, deliver contact callbacks.
    void Step(float dt);
    void FixedStep();

    void SetGravity(const Vector3& g);
    void SetBounceThreshold(float v);
    // Every body that kept the engine's sleep threshold takes its new value.
    void FollowSleepThreshold();
    // Re-evaluates the pair filter of every object (after the collision matrix changed).
    void RefilterAll();
    void ForgetIgnoredPairsOf(Collider* c);
    void SetIgnored(const Collider* a, const Collider* b, bool ignore);

    // Queries; the hits are filtered by layer mask and trigger rule.
    std::vector<RaycastHit> RayHits(const Ray& ray, float maxDistance, int mask, bool triggers, bool nearestOnly);
    std::vector<Ref<Collider>> Overlap(const Vector3& center, float radius, int mask, bool triggers);
    std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                          int mask, bool triggers);
    bool Sweep(const Ray& ray, float radius, float maxDistance, int mask, bool triggers, RaycastHit& hit);
    bool RaySingle(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit);
    // Colliders touching a probe shape placed at `at`, in the order the world holds them.
    std::vector<Ref<Collider>> OverlapShape(btCollisionShape& shape, const btTransform& at, int mask, bool triggers);
    Bounds BoundsOf(const Collider& c);

    uint64_t StateHash() const;
    int objectCount() const { return static_cast<int>(objects_.size()); }
    bool stepping() const { return stepping_; }

    // Body state reads and writes for Rigidbody.
    void Wake(PhysicsObject& o);
    // Pushes the Rigidbody's settings to Bullet now (also done before every step).
    void ApplySettings(PhysicsObject& o);

private:
    struct ContactEvent;
    using PairKey = std::pair<int32_t, int32_t>;
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const;
    };
    // What one collider of a pair receives, kept with the pair: its references are replaced only
    // when they name something else, so a pair touching step after step is reported without
    // touching any reference count.
    struct Receiver {
        Collision report;
        Ref<GameObject> owner, bodyOwner;
        Ref<Rigidbody> body;
        // ComponentListChangeCount() when report.transform was last taken from report.gameObject:
        // an object's transform is replaced only by a component list change.
        uint64_t transformAt = ~0ull;
    };
    // A pair that touched, as of the last step that saw it.
    struct PairState {
        Ref<Collider> a, b;
        Vector3 relativeVelocity;
        bool trigger = false;
        uint64_t seenAt = 0;  // the collecting pass that last saw the pair
        size_t event = 0;     // its event in that pass
        PairKey key;  // key.first: the collider whose side receivers[0] is
        int manifoldSlot = -1;  // its entry in manifoldPairs_ (a pair has at most one)
        Receiver receivers[2];
    };
    // The pair each contact manifold led to in the last pass, by the manifold's place in Bullet's
    // list: a manifold found there again reaches its pair without a lookup in contacts_. An entry
    // is cleared when its pair is taken out (the pair names its entry).
    struct ManifoldPair {
        const btPersistentManifold* manifold = nullptr;
        PairState* pair = nullptr;
    };
    using PairMap = std::unordered_map<PairKey, PairState, PairKeyHash>;

    PhysicsObject* NewObject(PhysicsObject::Kind kind);
    void DestroyObject(PhysicsObject* o);
    void Rebuild(PhysicsObject& o);
    void BuildShape(PhysicsObject& o);
    void InsertIntoWorld(PhysicsObject& o);
    void RemoveFromWorld(PhysicsObject& o);
    // The world matrix of the parent last asked for, kept through one sync pass (which moves no
    // transform): bodies mostly share one holder object.
    struct ParentMatrix {
        const Transform* parent = nullptr;
        Matrix4x4 localToWorld;
    };
    void PushPose(PhysicsObject& o, ParentMatrix& cache);
    void WriteBack();
    // Fills events[0, n) and returns n; slots beyond keep their storage for later steps.
    size_t CollectContacts(std::vector<ContactEvent>& events);
    void Dispatch(std::vector<ContactEvent>& events, size_t count);
    // Takes a pair out of contacts_ (kept alive in retired_ while callbacks run); returns the next.
    PairMap::iterator DropPair(PairMap::iterator it);
    static void FollowEngineSleep(Rigidbody& rb);
    Rigidbody* OwnerBodyOf(const Collider& c) const;
    PhysicsObject* ObjectOfBody(const Rigidbody* rb) const;
    void Reattach(const std::vector<Collider*>& colliders);
    bool Accepts(const btCollisionObject* obj, int mask, bool triggers) const;
    RaycastHit MakeHit(const btCollisionObject* obj, int childIndex, const btVector3& point, const btVector3& normal,
                       float distance) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<TriggerContacts> triggers_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::vector<std::unique_ptr<PhysicsObject>> objects_;
    // The pairs touching after the last step (their Exit reports go out in key order).
    PairMap contacts_;
    // Pairs taken out while contact callbacks run, kept until they are done (events point at them).
    std::vector<PairMap::node_type> retired_;
    int dispatching_ = 0;
    std::vector<ManifoldPair> manifoldPairs_;
    uint64_t collectPass_ = 0;
    std::vector<ContactEvent> events_;  // reused between steps
    std::set<std::pair<const Collider*, const Collider*>> ignoredPairs_;
    bool stepping_ = false;
    uint64_t syncedAt_ = ~0ull;  // Transform::changeCount() when the world last matched the transforms
    friend struct PairFilter;
};

}  // namespace engine::physics
