/*
 * Rejects pairs of physics objects before Bullet examines their shapes, running the cheap tests
 * first and the collider-by-collider search last.
 */
#include "engine/physics/PairFilter.h"

#include <algorithm>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* oa = ObjectOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* ob = ObjectOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!oa || !ob) return true;
    // Two static objects both have a null body, which must not count as sharing one.
    if (oa->body && oa->body == ob->body) return false;
    bool trigger = IsTriggerObject(*oa) || IsTriggerObject(*ob);
    // A trigger pair needs a body on either side; a solid pair needs a dynamic one.
    if (trigger ? (!oa->body && !ob->body) : (!IsDynamicBody(*oa) && !IsDynamicBody(*ob))) return false;
    if (!Settings().Collide(oa->layer, ob->layer)) return false;
    if (!world->ignoredPairs_.empty()) {
        for (const Collider* a : oa->colliders) {
            for (const Collider* b : ob->colliders) {
                // Pairs are looked up lower address first, so the order of the two sides doesn't
                // matter.
                if (world->ignoredPairs_.count({std::min(a, b), std::max(a, b)})) return false;
            }
        }
    }
    return true;
}

}  // namespace engine::physics
