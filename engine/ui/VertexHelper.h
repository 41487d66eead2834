#pragma once
// VertexHelper: the vertices and triangles of one graphic's mesh, which mesh
// modifiers read and change. A quad is four vertices (top-left, top-right,
// bottom-right, bottom-left) and two triangles 0,1,2 and 2,3,0.
//
//   for (int i = 0; i < vh.currentVertCount(); ++i) {
//       UIVertex v = vh.GetVertex(i);
//       v.color = Color::Lerp(bottom, top, (v.position.y - yMin) / height);
//       vh.SetVertex(i, v);
//   }
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::UI {

struct UIVertex {
    Vector3 position;
    Vector3 normal;
    Vector4 tangent;
    Color32 color = Color32(255, 255, 255, 255);
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;
};

class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void Clear();

    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv);
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    // Indices out of range are ignored.
    void AddTriangle(int i0, int i1, int i2);
    // Four vertices in quad order; adds the two triangles.
    void AddUIVertexQuad(const UIVertex quad[4]);
    // An axis-aligned quad from min to max (local units), in quad order.
    void AddRect(const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin = {0, 0},
                 const Vector2& uvMax = {1, 1});

    // Out of range: a default vertex / ignored.
    UIVertex GetVertex(int index) const;
    void SetVertex(int index, const UIVertex& v);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }
    // Triangles expanded to a vertex list, three per triangle.
    void GetUIVertexStream(std::vector<UIVertex>& out) const;
    // Replaces the mesh with a triangle list (three vertices per triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // Appends vertices and triangles whose indices count from the first appended vertex.
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int32_t>& indices);

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

}  // namespace engine::UI
