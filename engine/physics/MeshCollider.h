#pragma once
// MeshCollider: the triangles of a mesh as a collider. Convex uses the hull of
// the vertices and may move with a dynamic body; a non-convex mesh is for
// static or kinematic colliders only (a dynamic body ignores it, with a log).
// Without a mesh set, the object's MeshFilter mesh is used.
#include "engine/physics/Collider.h"
#include "engine/scene/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    Ref<Mesh> sharedMesh;
    bool convex = false;

    // The mesh in use: sharedMesh, else the MeshFilter's.
    Ref<Mesh> usedMesh() const;
    ShapeKey Key(const Vector3& lossyScale) const override;
    btCollisionShape* CreateShape(const Vector3& lossyScale, Vector3& outCenter) const override;

    REFLECT(MeshCollider, "engine.MeshCollider", Collider, FIELD(convex))
};

}  // namespace engine
