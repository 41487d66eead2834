#pragma once
// How two colliders' surfaces combine at a contact point (internal to engine/physics): Bullet's
// contact-added callback, installed by the world.
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

// Sets the point's friction and bounce from the two colliders' materials; Bullet asks for each
// new contact point of objects flagged for it.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                      const btCollisionObjectWrapper* w1, int partId1, int index1);

}  // namespace engine::physics
