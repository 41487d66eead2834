#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/math/Color32.h"

namespace engine::UI {

void RawImage::SetNativeSize() {
    auto rt = rectTransform();
    if (!texture || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) const {
    Rect r = rectTransform()->rect();
    vh.AddRect(r.min(), r.max(), ToColor32(color_), Vector2(uvRect.xMin(), uvRect.yMin()),
               Vector2(uvRect.xMax(), uvRect.yMax()));
}

}  // namespace engine::UI
