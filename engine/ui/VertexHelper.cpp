/*
 * Builds and edits one mesh as a vertex list plus an index list with three entries per triangle.
 * Quads, rects and indexed appends go through AddTriangle, whose range check lets
 * GetUIVertexStream read vertices by index without checking. AddUIVertexTriangleStream writes its
 * own matching indices instead.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::UI {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv) {
    // normal, tangent and uv1 to uv3 keep their defaults.
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv;
    vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int i0, int i1, int i2) {
    int n = currentVertCount();
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) return;
    indices_.push_back(i0);
    indices_.push_back(i1);
    indices_.push_back(i2);
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    // Taken before the vertices are added, so it is the index of the quad's first corner.
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRect(const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin,
                           const Vector2& uvMax) {
    UIVertex quad[4];
    quad[0].position = Vector3(min.x, max.y, 0);
    quad[0].uv0 = Vector2(uvMin.x, uvMax.y);
    quad[1].position = Vector3(max.x, max.y, 0);
    quad[1].uv0 = uvMax;
    quad[2].position = Vector3(max.x, min.y, 0);
    quad[2].uv0 = Vector2(uvMax.x, uvMin.y);
    quad[3].position = Vector3(min.x, min.y, 0);
    quad[3].uv0 = uvMin;
    for (auto& v : quad) v.color = color;
    AddUIVertexQuad(quad);
}

UIVertex VertexHelper::GetVertex(int index) const {
    if (index < 0 || index >= currentVertCount()) return {};
    return vertices_[index];
}

void VertexHelper::SetVertex(int index, const UIVertex& v) {
    if (index < 0 || index >= currentVertCount()) return;
    vertices_[index] = v;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    // Shared corners are repeated: a quad's 4 vertices and 6 indices become 6 vertices.
    for (int32_t i : indices_) out.push_back(vertices_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    // Leftover vertices that make no full triangle are dropped: 8 give 6.
    size_t whole = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        vertices_.push_back(stream[i]);
        indices_.push_back(static_cast<int32_t>(i));
    }
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int32_t>& indices) {
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), verts.begin(), verts.end());
    // A trailing partial triple is skipped: 5 indices add one triangle. With 4 vertices already
    // present, index 0 becomes 4.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(start + indices[i], start + indices[i + 1], start + indices[i + 2]);
    }
}

}  // namespace engine::UI
