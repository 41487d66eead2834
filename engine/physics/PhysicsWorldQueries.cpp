// PhysicsWorld: the queries: rays, overlaps, sweeps and bounds, filtered by layer mask and the
// trigger rule.
#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

// Runs in two stages with the result callbacks: this is the coarse test for a whole Bullet object,
// and each callback then tests the layer of the collider actually hit. An object with no
// PhysicsObject or no transform is refused. Bit n of the mask stands for layer n, so mask 4
// accepts layer 2, as (4 >> 2) & 1 is 1, and refuses layer 3, as (4 >> 3) & 1 is 0.
bool PhysicsWorld::Accepts(const btCollisionObject* obj, int mask, bool triggers) const {
    PhysicsObject* o = ObjectOf(obj);
    if (!o || !o->transform) return false;
    // The trigger flag is read live, so a query right after a change already honours it.
    if (!triggers && o->kind != PhysicsObject::Kind::Body && !o->colliders.empty() && o->colliders[0]->isTrigger) {
        return false;
    }
    // Layers are read live: a layer changed since the last step already counts.
    // A body's colliders are filtered one by one when hit; the body passes if any could.
    if (o->kind == PhysicsObject::Kind::Body) {
        for (const Collider* c : o->colliders) {
            if ((mask >> c->gameObject()->layer()) & 1) return true;
        }
        return false;
    }
    // Objects of the other kinds are judged by the layer of their own game object, not by their
    // colliders.
    return (mask >> o->gameObject->layer()) & 1;
}

// Builds the result shared by the ray and sweep queries from values already in world space.
// childIndex picks the collider within a compound shape, and -1 stands for a shape that is not a
// compound. If no collider matches, hit.collider stays empty while the other fields are still
// filled.
RaycastHit PhysicsWorld::MakeHit(const btCollisionObject* obj, int childIndex, const btVector3& point,
                                 const btVector3& normal, float distance) const {
    RaycastHit hit;
    PhysicsObject* o = ObjectOf(obj);
    Collider* c = o ? o->ColliderAt(childIndex) : nullptr;
    if (c) hit.collider = c->SelfRef<Collider>();
    hit.point = FromBt(point);
    // A zero normal is passed on as it is, because normalizing it would divide by a zero length.
    hit.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    return hit;
}

namespace {
// The longest ray handed to Bullet: longer ones lose precision without reaching anything more.
constexpr float kMaxRay = 1.0e5f;

// Turns Bullet's shape info into the index that ColliderAt expects. For a compound,
// m_triangleIndex is read as the child's number. For other shapes the same field can number a
// triangle of a mesh, so it must not be used and -1 is returned.
int ChildIndexOf(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info) {
    if (!info || !obj || obj->getCollisionShape()->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return -1;
    return info->m_triangleIndex;
}
}  // namespace

// Casts a ray and returns its hits sorted by distance: at most one in all with nearestOnly,
// otherwise at most one per collider.
std::vector<RaycastHit> PhysicsWorld::RayHits(const Ray& ray, float maxDistance, int mask, bool triggers,
                                              bool nearestOnly) {
    // This comes before the cast so that the ray meets the poses transforms have now rather than
    // those of the last sync.
    if (Settings().autoSyncTransforms) SyncForQuery();
    std::vector<RaycastHit> hits;
    float length = std::min(maxDistance, kMaxRay);
    // Written as !(length > 0) so that a NaN distance is refused along with zero and negative
    // ones. An infinite distance has already been cut to kMaxRay. A zero direction would make both
    // ends of the ray the same point.
    if (!(length > 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return hits;
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));

    // Bullet calls needsCollision for a candidate object before testing its shape, then
    // addSingleResult for hits on it. The value returned from addSingleResult is the fraction of
    // the ray beyond which Bullet may ignore further hits.
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsWorld* self;
        int mask;
        bool triggers, nearestOnly;
        btVector3 from, to;
        float length;
        std::vector<RaycastHit>* out;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return self->Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int child = ChildIndexOf(r.m_collisionObject, r.m_localShapeInfo);
            PhysicsObject* o = ObjectOf(r.m_collisionObject);
            Collider* c = o ? o->ColliderAt(child) : nullptr;
            // Accepts lets a body through if any of its colliders fits the mask, so the one hit
            // must be tested again. Returning the fraction unchanged lets the ray go on past a
            // refused collider to whatever lies behind it.
            if (!c || !((mask >> c->gameObject()->layer()) & 1)) return m_closestHitFraction;
            // Bullet may give the normal in the object's own space, and the object's rotation then
            // brings it into world space.
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_collisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            // The fraction runs from 0 at the origin to 1 at the far end, so 0.25 on a ray of
            // length 40 gives a distance of 10.
            RaycastHit hit = self->MakeHit(r.m_collisionObject, child, from.lerp(to, r.m_hitFraction), normal,
                                           r.m_hitFraction * length);
            m_collisionObject = r.m_collisionObject;
            if (nearestOnly) {
                // Shortening the ray to this hit makes Bullet pass over anything farther, so a
                // later report replaces this one only by being nearer.
                m_closestHitFraction = r.m_hitFraction;
                out->assign(1, hit);
                return r.m_hitFraction;
            }
            // One hit per collider: the nearest.
            for (auto& h : *out) {
                // A mesh can report several triangles for one ray. With reports at 12 and then 7
                // for the same collider, the entry is overwritten and only 7 remains.
                if (h.collider.get() == hit.collider.get()) {
                    if (hit.distance < h.distance) h = hit;
                    return m_closestHitFraction;
                }
            }
            out->push_back(hit);
            // The fraction stays at its starting value here, so that farther colliders are still
            // reported.
            return m_closestHitFraction;
        }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.nearestOnly = nearestOnly;
    cb.from = from;
    cb.to = to;
    cb.length = length;
    cb.out = &hits;
    world_->rayTest(from, to, cb);
    // Bullet reports objects in the order it visits them, not by distance. The stable sort keeps
    // that order for hits at equal distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// Finds the colliders touching a sphere. A negative or NaN radius gives an empty list.
std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Vector3& center, float radius, int mask, bool triggers) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    if (!(radius >= 0.0f)) return {};
    // A zero radius is raised to a tiny one, so the query still works as a test of a single point.
    btSphereShape sphere(std::max(radius, 1e-6f));
    return OverlapShape(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers);
}

// The same query for a rotated box. One negative or NaN half extent is enough to give an empty
// list, while a zero one is raised to 1e-6 and gives a very thin box.
std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                    const Quaternion& rotation, int mask, bool triggers) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    if (!(halfExtents.x >= 0.0f && halfExtents.y >= 0.0f && halfExtents.z >= 0.0f)) return {};
    btBoxShape box(btVector3(std::max(halfExtents.x, 1e-6f), std::max(halfExtents.y, 1e-6f),
                             std::max(halfExtents.z, 1e-6f)));
    // Bullet boxes carry a collision margin. Setting it to zero makes the tested core fill the
    // given half extents completely.
    box.setMargin(0.0f);
    btTransform at(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(center));
    return OverlapShape(box, at, mask, triggers);
}

// Places the shape on a temporary collision object that is never added to the world and collects
// the colliders in contact with it. The shape is only borrowed, so it must live until this call
// returns.
std::vector<Ref<Collider>> PhysicsWorld::OverlapShape(btCollisionShape& shape, const btTransform& at, int mask,
                                                      bool triggers) {
    std::vector<Ref<Collider>> out;
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);

    struct Callback : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* self;
        int mask;
        bool triggers;
        // One collider can yield many contact points, and the set keeps it from being listed more
        // than once.
        std::set<const Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return self->Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // A positive distance means a gap between the shapes. Zero or less counts, so shapes
            // that just touch are reported.
            if (cp.getDistance() > 0.0f) return 0;
            // The probe may be either side.
            bool probeFirst = ObjectOf(w0->getCollisionObject()) == nullptr;
            const btCollisionObjectWrapper* w = probeFirst ? w1 : w0;
            int index = probeFirst ? index1 : index0;
            PhysicsObject* o = ObjectOf(w->getCollisionObject());
            if (!o) return 0;
            // The index names a child only when the whole object is a compound, as in
            // ChildIndexOf.
            int child = w->getCollisionObject()->getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE
                            ? index
                            : -1;
            Collider* c = o->ColliderAt(child);
            if (c && ((mask >> c->gameObject()->layer()) & 1)) found.insert(c);
            return 0;
        }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.triggers = triggers;
    world_->contactTest(&probe, cb);
    // The set is ordered by address, which can differ from run to run. Walking objects_ instead
    // gives the results in the world's own order.
    for (const auto& o : objects_) {
        for (Collider* c : o->colliders) {
            if (cb.found.count(c)) out.push_back(c->SelfRef<Collider>());
        }
    }
    return out;
}

// Moves a sphere along the ray and reports the first collider it meets. On false, hit is left as
// the caller passed it. Unlike Overlap, a zero radius is refused.
bool PhysicsWorld::Sweep(const Ray& ray, float radius, float maxDistance, int mask, bool triggers,
                         RaycastHit& hit) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    float length = std::min(maxDistance, kMaxRay);
    if (!(length > 0.0f) || !(radius > 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return false;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));

    struct Callback : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld* self;
        int mask;
        bool triggers;
        float length;
        bool found = false;
        RaycastHit best;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return self->Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // Drops a report farther than the best so far. One at the same fraction replaces it.
            if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            int child = ChildIndexOf(r.m_hitCollisionObject, r.m_localShapeInfo);
            PhysicsObject* o = ObjectOf(r.m_hitCollisionObject);
            Collider* c = o ? o->ColliderAt(child) : nullptr;
            if (!c || !((mask >> c->gameObject()->layer()) & 1)) return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            m_closestHitFraction = r.m_hitFraction;
            // Bullet gives this hit point in world space despite the field's name, so it needs no
            // conversion. The distance is how far the sphere's centre travelled, not how far the
            // point is: fraction 0.5 of length 8 gives 4.
            best = self->MakeHit(r.m_hitCollisionObject, child, r.m_hitPointLocal, normal, r.m_hitFraction * length);
            found = true;
            return r.m_hitFraction;
        }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.length = length;
    world_->convexSweepTest(&sphere, from, to, cb);
    if (cb.found) hit = cb.best;
    return cb.found;
}

// Tests the ray against one collider only. No mask or trigger rule applies, and other objects
// cannot block the ray.
bool PhysicsWorld::RaySingle(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    PhysicsObject* o = c.object_;
    float length = std::min(maxDistance, kMaxRay);
    if (!o || !o->object || !(length > 0.0f)) return false;
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsObject* o;
        const Collider* target;
        int child = -1;
        btVector3 normal;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int index = ChildIndexOf(r.m_collisionObject, r.m_localShapeInfo);
            // The whole compound is tested, so hits on sibling children arrive here too. They
            // return the old fraction, because shortening the ray to a sibling in front would hide
            // the target behind it.
            if (o->ColliderAt(index) != target || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            // hasHit() looks at this field, so a hit would be reported as a miss if it were not
            // set.
            m_collisionObject = r.m_collisionObject;
            child = index;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } cb;
    cb.o = o;
    cb.target = &c;
    // rayTestSingle takes transforms instead of points. Only their origins matter for a ray, so
    // the rotation is identity.
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(fromT, toT, o->object.get(), o->root.get(), o->object->getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    hit = MakeHit(o->object.get(), cb.child, from.lerp(to, cb.m_closestHitFraction), cb.normal,
                  cb.m_closestHitFraction * length);
    return true;
}

// Gives the world-space box around one collider, as Bullet computes it from the current pose. A
// collider with no Bullet object gets a box of zero size at its transform's position.
Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    // While the world is stepping the sync is skipped, and the poses Bullet holds at that moment
    // are used.
    if (Settings().autoSyncTransforms && !stepping_) SyncForQuery();
    PhysicsObject* o = c.object_;
    if (!o || !o->object) return Bounds(c.transform()->position(), Vector3::zero());
    btVector3 lo, hi;
    const btTransform& pose = o->object->getWorldTransform();
    if (o->root->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* compound = static_cast<btCompoundShape*>(o->root.get());
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            if (o->ColliderAt(i) != &c) continue;
            // A child's transform is relative to the body, so the body's pose is applied on top:
            // an unrotated body at x = 10 with a child at x = 2 puts the child at x = 12.
            compound->getChildShape(i)->getAabb(pose * compound->getChildTransform(i), lo, hi);
            break;
        }
    } else {
        o->root->getAabb(pose, lo, hi);
    }
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

}  // namespace engine::physics
