/*
 * Replaces Bullet's sphere-box collision algorithm for pairs in which at least one object has no
 * contact response. The constructor takes the configuration's own factories as fallbacks, and
 * Install puts wrapping factories in the dispatcher's table for both orders of the pair. When
 * Bullet asks for an algorithm, the wrapper either passes the request on or builds the exact test.
 * That test writes at most one contact point per pass into the pair's manifold, where Bullet's
 * usual contact queries find it.
 */
#include "engine/physics/TriggerContacts.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <cmath>

namespace engine::physics {

namespace {

// One object without contact response is enough, since the pair then yields no push on either
// side.
bool IsTriggerPair(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
}

// The exact sphere-box distance, giving the one contact point a trigger needs. The manifold is
// made on the first pass, as Bullet's convex algorithm makes it, so manifolds keep their order.
class TriggerSphereBoxAlgorithm : public btCollisionAlgorithm {
public:
    // The manifold may be null here; processCollision then makes one and sets `own_`. One that was
    // handed in stays the caller's and is not released.
    explicit TriggerSphereBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci)
        : btCollisionAlgorithm(ci), manifold_(ci.m_manifold) {}
    ~TriggerSphereBoxAlgorithm() override {
        if (own_ && manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& /*info*/, btManifoldResult* result) override {
        if (!manifold_) {
            // The bodies keep the order they came in, which the sign of the normal below depends
            // on.
            manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
            own_ = true;
        }
        result->setPersistentManifold(manifold_);
        // An owned manifold starts each pass empty, so a pair that has separated ends with no
        // point. One that was handed in may hold points from other tests and is left alone.
        if (own_) manifold_->clearManifold();
        // The factories are registered for sphere-box and box-sphere only, so if body 0 is not the
        // sphere, body 1 is. The casts below rest on that.
        const bool sphereFirst = body0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper* sphereWrap = sphereFirst ? body0 : body1;
        const btCollisionObjectWrapper* boxWrap = sphereFirst ? body1 : body0;
        const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
        const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
        // Bullet's own geometry for the pair: the box's core (its half extents less the margin)
        // rounded by the margin, and the sphere's radius.
        const btScalar radius = sphere->getRadius();
        const btScalar margin = box->getMargin();
        const btVector3 half = box->getImplicitShapeDimensions();
        const btTransform& boxT = boxWrap->getWorldTransform();
        const btVector3 centre = sphereWrap->getWorldTransform().getOrigin();
        // In the box's frame its faces lie along the axes, so the nearest point comes from a clamp
        // per axis.
        const btVector3 local = boxT.invXform(centre);

        btVector3 closest = local;
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            if (local[i] > half[i]) {
                closest[i] = half[i];
                inside = false;
            } else if (local[i] < -half[i]) {
                closest[i] = -half[i];
                inside = false;
            }
        }
        btVector3 normalLocal(0, 1, 0);  // from the box towards the sphere
        btScalar distance;
        // With core half extents of 1, margin 0.04, radius 0.5 and the centre at (2, 0, 0),
        // closest is (1, 0, 0), len is 1 and distance is 1 - 0.5 - 0.04 = 0.46. Negative values
        // mean overlap.
        if (!inside) {
            const btVector3 d = local - closest;
            const btScalar len = d.length();
            distance = len - radius - margin;
            // A centre almost on the core's surface gives no usable direction, so the default up
            // normal stays.
            if (len > SIMD_EPSILON) normalLocal = d / len;
        } else {
            // The centre is inside the core: the nearest face gives the way out.
            int axis = 0;
            // `best` is the smallest depth below a face. With the same box and the centre at (0.9,
            // 0, 0), it is 0.1 on x, and the distance is -(0.1 + 0.04 + 0.5) = -0.64.
            btScalar best = half[0] - std::fabs(local[0]);
            for (int i = 1; i < 3; ++i) {
                const btScalar gap = half[i] - std::fabs(local[i]);
                if (gap < best) {
                    best = gap;
                    axis = i;
                }
            }
            normalLocal = btVector3(0, 0, 0);
            // A centre exactly in the middle takes the positive side, so the normal is never zero.
            normalLocal[axis] = local[axis] < 0 ? -1 : 1;
            closest[axis] = normalLocal[axis] * half[axis];
            distance = -(best + margin + radius);
        }
        // A pair slightly apart but within the threshold also gets a point, with a positive
        // distance.
        if (distance < manifold_->getContactBreakingThreshold()) {
            const btVector3 normal = boxT.getBasis() * normalLocal;
            const btVector3 onBox = boxT(closest + normalLocal * margin);
            // The point is given on body 1, the normal pointing from body 1 towards body 0.
            if (sphereFirst) {
                result->addContactPoint(normal, onBox, distance);
            } else {
                // Body 1 is the sphere here, so the point lies on its surface facing the box and
                // the normal is turned round.
                result->addContactPoint(-normal, centre - normal * radius, distance);
            }
        }
        // Points in a manifold that was handed in were not cleared above; refreshing updates them
        // and drops those that have moved apart.
        if (!own_) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A fraction of 1 means no hit before the end of the step.
        return btScalar(1.);
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        // Only an owned manifold is listed; one that was handed in is for its owner to report.
        if (manifold_ && own_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_;
    bool own_ = false;
};

// Trigger pairs get the exact test; every other pair the algorithm Bullet would have chosen.
struct TriggerSphereBoxCreateFunc : btCollisionAlgorithmCreateFunc {
    explicit TriggerSphereBoxCreateFunc(btCollisionAlgorithmCreateFunc* fallback) : fallback_(fallback) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // The choice is made when the algorithm is created, not on each pass.
        if (!IsTriggerPair(body0, body1)) return fallback_->CreateCollisionAlgorithm(ci, body0, body1);
        // The memory must come from the dispatcher, because Bullet gives it back there after
        // running the destructor.
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerSphereBoxAlgorithm));
        return new (mem) TriggerSphereBoxAlgorithm(ci);
    }
    // Not owned: it belongs to the collision configuration, which must outlive this factory.
    btCollisionAlgorithmCreateFunc* fallback_;
};

}  // namespace

// The fallbacks are read from the configuration and not from the dispatcher, so Install cannot
// make a wrapper its own fallback.
TriggerContacts::TriggerContacts(btCollisionConfiguration& config)
    : sphereBox_(std::make_unique<TriggerSphereBoxCreateFunc>(
          config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE))),
      boxSphere_(std::make_unique<TriggerSphereBoxCreateFunc>(
          config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE))) {}

// Defined here because the header only declares the factory type, and unique_ptr needs the full
// type to delete it.
TriggerContacts::~TriggerContacts() = default;

void TriggerContacts::Install(btCollisionDispatcher& dispatcher) {
    // The dispatcher stores the raw pointers. Pairs that already have an algorithm keep it, so
    // install before the first step.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
}

}  // namespace engine::physics
