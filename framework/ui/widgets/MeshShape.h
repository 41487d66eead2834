#pragma once
// MeshShape: the shared work of MeshImage and MeshRawImage: the mask polygon carried into the
// widget's local space, optionally clipped to its rectangle and triangulated again, and mapped
// onto a UV rectangle.
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector4.h"
#include "engine/ui/VertexHelper.h"

namespace GameFrame {

class MeshMask;

class MeshShape {
public:
    MeshShape() = delete;

    // The mask's points in `target`'s local space (x, y).
    static std::vector<engine::Vector2> PointsIn(const MeshMask& mask, const engine::Transform& target);
    // Fills vh with the shaped mesh; `uv` is (left, bottom, right, top).
    static void Build(engine::UI::VertexHelper& vh, std::vector<engine::UI::UIVertex>& buffer, const MeshMask& mask,
                      const engine::RectTransform& rect, bool rebuildMask, const engine::Vector4& uv,
                      const engine::Color32& color);
};

}  // namespace GameFrame
