/*
 * Applies the padded rectangle twice: in local space for pointer hits, and from world corners for
 * clipping.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"

namespace engine::UI {

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    auto rt = transform().As<RectTransform>();
    // Without a RectTransform there is no area to test, so the hit passes.
    if (!rt) return true;
    Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    Rect r = rt->rect();
    Rect inner = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return inner.Contains(Vector2(local.x, local.y));
}

Rect RectMask2D::canvasRect() const {
    auto rt = transform().As<RectTransform>();
    if (!rt) return Rect();
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are opposite, bottom left and top right.
    return Rect::MinMaxRect(c[0].x + padding.x, c[0].y + padding.y, c[2].x - padding.z, c[2].y - padding.w);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::RectMask2D)
