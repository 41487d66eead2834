/*
 * Picks which of the two textures counts, sizes the rect from it and emits one quad carrying the
 * UV rectangle.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/math/Color32.h"
#include "engine/ui/RenderTexture.h"

namespace engine::UI {

bool RawImage::HasTexture() const {
    return renderTexture.IsNull() ? static_cast<bool>(texture) : static_cast<bool>(renderTexture);
}

void RawImage::SetNativeSize() {
    auto rt = rectTransform();
    if (!HasTexture() || !rt) return;
    const int w = renderTexture.IsNull() ? texture->width() : renderTexture->width();
    const int h = renderTexture.IsNull() ? texture->height() : renderTexture->height();
    // Anchors are joined first so that sizeDelta is the whole size, with no stretch from the
    // parent: 256 pixels at UV width 0.5 give 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(std::round(w * uvRect.width), std::round(h * uvRect.height)));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) const {
    Rect r = rectTransform()->rect();
    vh.AddRect(r.min(), r.max(), ToColor32(color_), Vector2(uvRect.xMin(), uvRect.yMin()),
               Vector2(uvRect.xMax(), uvRect.yMax()));
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::RawImage)
