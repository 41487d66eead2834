#pragma once
// Mesh: triangles as data: vertices with normals, texture coordinates and
// colours, and an index list of three per triangle. The drawing back end
// uploads it; colliders and bounds read it.
//
//   auto m = Mesh::CreatePrimitive(PrimitiveType::Cube);   // unit cube at the origin
//   m->SetVertices(points);
//   m->SetTriangles({0, 1, 2});
//   m->RecalculateNormals();
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AssetBundle;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
REFLECT_ENUM(PrimitiveType, "engine.PrimitiveType", Sphere, Capsule, Cylinder, Cube, Plane, Quad)

class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(const Mesh&) = default;
    static Ref<Mesh> Create(std::string name = {});
    // A new mesh of the built-in shape: cube and sphere 1 unit across, quad 1 x 1
    // facing -z, plane 10 x 10 facing up, cylinder 1 across and 2 high, capsule
    // 1 across and 2 high; all centred at the origin.
    static Ref<Mesh> CreatePrimitive(PrimitiveType type);
    // A mesh stored as a JSON text asset: {"vertices": [[x, y, z], ...], "triangles": [i, ...],
    // "normals": [[x, y, z], ...], "uv": [[u, v], ...], "colors": [[r, g, b, a], ...]} (all but the
    // first two optional; normals are computed when absent). Empty, with a logged error, when malformed.
    static Ref<Mesh> Parse(std::string name, std::string_view json);
    // The mesh stored as the text asset `assetName` of an open bundle.
    static Ref<Mesh> Load(AssetBundle& bundle, std::string_view assetName);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Setting vertices recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    // Per-vertex lists whose size is not vertexCount are refused with a logged error.
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Refused (with a logged error) unless the count is a multiple of 3 and each index names a vertex.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    Bounds bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
    void RecalculateNormals();

    // A change counter the drawing back end and mesh colliders compare to know when to rebuild.
    int version() const { return version_; }

private:
    bool CheckPerVertex(size_t size, const char* what) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    int version_ = 0;
};

}  // namespace engine
