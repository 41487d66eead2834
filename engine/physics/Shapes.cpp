// The shapes of the four collider kinds: Bullet shapes for the world, keys
// that say when a shape must be rebuilt, and nearest points.
#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/MeshFilter.h"

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }
// Signs are dropped, so a mirrored scale counts by its size: (-3, 1, 2) gives 3.
float MaxComponent(const Vector3& v) { return std::max(std::fabs(v.x), std::max(std::fabs(v.y), std::fabs(v.z))); }

// A triangle mesh shape that owns its triangles (Bullet's shape only points at them).
class MeshShape : public btBvhTriangleMeshShape {
public:
    // Scale is baked into the vertices here, so a new scale needs a new shape. Indices are taken
    // in threes and a leftover one or two are ignored: 7 indices give 2 triangles. Each index must
    // be valid for `v`; none is checked.
    static MeshShape* Create(const std::vector<Vector3>& v, const std::vector<int>& t, const Vector3& scale) {
        auto* mesh = new btTriangleMesh();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            auto at = [&](int k) {
                Vector3 p = Vector3::Scale(v[static_cast<size_t>(t[i + static_cast<size_t>(k)])], scale);
                return btVector3(p.x, p.y, p.z);
            };
            mesh->addTriangle(at(0), at(1), at(2), true);
        }
        return new MeshShape(mesh);
    }
    ~MeshShape() override { delete triangles_; }

private:
    // The base class builds its bounding volume tree from the mesh during construction, so the
    // triangles must all be added before this runs.
    explicit MeshShape(btTriangleMesh* mesh) : btBvhTriangleMeshShape(mesh, true), triangles_(mesh) {}
    btTriangleMesh* triangles_;
};

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A segment of zero length, as in a capsule with no straight part, would divide by zero; t = 0
    // then gives `a` itself.
    float t = len2 > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

}  // namespace

// Box

Collider::ShapeKey BoxCollider::Key(const Vector3& s) const {
    // Holds what CreateShape reads, so a change to any of it changes the key. The last number
    // differs per collider kind (0 to 3 in this file), which keeps a box key from equalling a
    // sphere key.
    return {{center.x, center.y, center.z, size.x, size.y, size.z, s.x, s.y, s.z, 0}};
}

// The centre goes out separately because a Bullet box is centred on its own origin. Bullet wants
// half extents without sign: size (2, 1, 1) at scale (-3, 1, 1) gives (3, 0.5, 0.5).
btCollisionShape* BoxCollider::CreateShape(const Vector3& scale, Vector3& outCenter) const {
    outCenter = Vector3::Scale(center, scale);
    Vector3 half = Abs(Vector3::Scale(size, scale)) * 0.5f;
    return new btBoxShape(btVector3(half.x, half.y, half.z));
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    auto t = transform();
    // In the box's own space the nearest point is a clamp; scale is part of that space.
    Vector3 local = t->InverseTransformPoint(position) - center;
    // The half size stays unscaled because `local` is too. Abs also keeps the lower bound of each
    // clamp at or below the upper one, which std::clamp requires.
    Vector3 half = Abs(size) * 0.5f;
    Vector3 clamped(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                    std::clamp(local.z, -half.z, half.z));
    return t->TransformPoint(clamped + center);
}

// Sphere

Collider::ShapeKey SphereCollider::Key(const Vector3& s) const {
    return {{center.x, center.y, center.z, radius, s.x, s.y, s.z, 0, 0, 1}};
}

btCollisionShape* SphereCollider::CreateShape(const Vector3& scale, Vector3& outCenter) const {
    outCenter = Vector3::Scale(center, scale);
    // The floor keeps a zero radius or zero scale from making a sphere of no size.
    return new btSphereShape(std::max(1e-4f, std::fabs(radius) * MaxComponent(scale)));
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    auto t = transform();
    Vector3 c = t->TransformPoint(center);
    float r = std::fabs(radius) * MaxComponent(t->lossyScale());
    Vector3 d = position - c;
    // A point inside is its own nearest point. Past this test `d` is longer than the radius, so it
    // has a direction to normalise.
    if (d.sqrMagnitude() <= r * r) return position;
    return c + d.normalized() * r;
}

// Capsule

Collider::ShapeKey CapsuleCollider::Key(const Vector3& s) const {
    return {{center.x, center.y, center.z, radius, height, static_cast<float>(direction), s.x, s.y, s.z, 2}};
}

btCollisionShape* CapsuleCollider::CreateShape(const Vector3& scale, Vector3& outCenter) const {
    outCenter = Vector3::Scale(center, scale);
    Vector3 s = Abs(scale);
    // An out-of-range direction falls to the nearest axis: 0 is x, 1 is y, 2 is z.
    int axis = std::clamp(direction, 0, 2);
    float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    float r = std::max(1e-4f, std::fabs(radius) * across);
    // Bullet's height is the straight part between the two caps.
    float straight = std::max(0.0f, std::fabs(height) * along - 2.0f * r);
    if (axis == 0) return new btCapsuleShapeX(r, straight);
    if (axis == 2) return new btCapsuleShapeZ(r, straight);
    return new btCapsuleShape(r, straight);
}

// A capsule is every point within `r` of its inner segment, so the search finds the nearest point
// on that segment and then steps out by the radius. The measures follow CreateShape, but in world
// space.
Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
    auto t = transform();
    Vector3 s = Abs(t->lossyScale());
    int axis = std::clamp(direction, 0, 2);
    float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    float r = std::fabs(radius) * across;
    // Half the straight part, measured from the centre to the middle of either cap.
    float halfStraight = std::max(0.0f, std::fabs(height) * along * 0.5f - r);
    Vector3 axisDir = axis == 0 ? t->right() : axis == 1 ? t->up() : t->forward();
    Vector3 c = t->TransformPoint(center);
    Vector3 onAxis = ClosestOnSegment(c - axisDir * halfStraight, c + axisDir * halfStraight, position);
    Vector3 d = position - onAxis;
    if (d.sqrMagnitude() <= r * r) return position;
    return onAxis + d.normalized() * r;
}

// Mesh

Ref<Mesh> MeshCollider::usedMesh() const {
    // A mesh set on the collider wins over the one drawn by the object's MeshFilter. With neither,
    // the result is an empty Ref, which callers must test.
    if (sharedMesh) return sharedMesh;
    auto filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : Ref<Mesh>();
}

Collider::ShapeKey MeshCollider::Key(const Vector3& s) const {
    Ref<Mesh> m = usedMesh();
    ShapeKey key{{s.x, s.y, s.z, convex ? 1.0f : 0.0f, 0, 0, 0, 0, 0, 3}};
    key.mesh = m.get();
    // The pointer alone would miss an edit to the same mesh; the version tells the two states
    // apart.
    key.meshVersion = m ? m->version() : 0;
    return key;
}

btCollisionShape* MeshCollider::CreateShape(const Vector3& scale, Vector3& outCenter) const {
    outCenter = Vector3::zero();
    Ref<Mesh> m = usedMesh();
    // Null means there is nothing to collide with, so the caller must expect it.
    if (!m || m->vertices().empty()) return nullptr;
    if (convex) {
        auto* hull = new btConvexHullShape();
        for (const Vector3& v : m->vertices()) {
            Vector3 p = Vector3::Scale(v, scale);
            // `false` puts off the bounds update for each point; recalcLocalAabb below does it
            // once, after the last one.
            hull->addPoint(btVector3(p.x, p.y, p.z), false);
        }
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        return hull;
    }
    if (m->triangles().size() < 3) return nullptr;
    return MeshShape::Create(m->vertices(), m->triangles(), scale);
}

}  // namespace engine
