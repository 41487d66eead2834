/*
 * Rebuilds a mesh as shifted, tinted copies followed by the untouched original, which comes last
 * so that it is drawn on top.
 */
#include "engine/ui/Shadow.h"

#include "engine/math/Color32.h"
#include "engine/ui/Outline.h"

namespace engine::UI {

void Shadow::AddCopies(VertexHelper& vh, const std::vector<Vector2>& offsets) const {
    // Vertices and triangles are saved by value because Clear empties the helper before they are
    // added back.
    const std::vector<UIVertex> verts = vh.vertices();
    const std::vector<int32_t> indices = vh.indices();
    const Color32 tint = ToColor32(effectColor);
    vh.Clear();
    for (const Vector2& offset : offsets) {
        std::vector<UIVertex> copy = verts;
        for (auto& v : copy) {
            v.position.x += offset.x;
            v.position.y += offset.y;
            // Integer scaling by 255: tint alpha 100 on a vertex with alpha 51 gives 100 * 51 /
            // 255 = 20.
            uint8_t alpha = useGraphicAlpha ? static_cast<uint8_t>(tint.a * v.color.a / 255) : tint.a;
            v.color = tint;
            v.color.a = alpha;
        }
        vh.AddUIVertexStream(copy, indices);
    }
    vh.AddUIVertexStream(verts, indices);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    AddCopies(vh, {effectDistance});
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    const Vector2 d = effectDistance;
    // One copy per diagonal, so a quad of 4 vertices grows to 20, the original included.
    AddCopies(vh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Shadow)
