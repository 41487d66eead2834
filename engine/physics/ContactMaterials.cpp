/*
 * Gives a new contact point its friction and bounce by finding the collider on each side and
 * combining their two materials.
 */
#include "engine/physics/ContactMaterials.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsObject.h"

namespace engine::physics {

bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int /*partId0*/, int index0,
                      const btCollisionObjectWrapper* w1, int /*partId1*/, int index1) {
    // Stands in for a collider without a material: friction 0.6, bounce 0, both modes Average.
    static const PhysicMaterial defaults;
    PhysicsObject* o0 = ObjectOf(w0->getCollisionObject());
    PhysicsObject* o1 = ObjectOf(w1->getCollisionObject());
    // One physics object can hold several colliders, so the index Bullet reports picks the one
    // touched.
    Collider* c0 = o0 ? o0->ColliderAt(index0) : nullptr;
    Collider* c1 = o1 ? o1->ColliderAt(index1) : nullptr;
    const PhysicMaterial& m0 = c0 && c0->sharedMaterial ? *c0->sharedMaterial : defaults;
    const PhysicMaterial& m1 = c1 && c1->sharedMaterial ? *c1->sharedMaterial : defaults;
    // Friction 0.6 with Average against 0.2 with Minimum gives 0.2.
    cp.m_combinedFriction = PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction,
                                                    m1.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

}  // namespace engine::physics
