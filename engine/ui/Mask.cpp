/*
 * Limits pointer hits to the mask's rect, asks the graphics below it to recalculate their masking,
 * and counts the enabled masks above an object.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::UI {

namespace {
bool InsideRect(const Component& c, const Vector2& screenPoint, const Vector4& padding) {
    auto rt = c.transform().As<RectTransform>();
    // Without a rect transform there is no area to test, so the point passes.
    if (!rt) return true;
    Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    Rect r = rt->rect();
    Rect inner = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return inner.Contains(Vector2(local.x, local.y));
}
}  // namespace

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const {
    return InsideRect(*this, screenPoint, Vector4());
}

void Mask::MarkGraphicsForRecalculation() const {
    for (const auto& graphic : gameObject()->GetComponentsInChildren<Graphic>(true)) graphic->RecalculateMasking();
}

int Mask::StencilDepth(const GameObject& go) {
    int depth = 0;
    // Starts at the parent, so a mask on the object itself is not counted.
    for (const Transform* t = go.transform()->parentRaw(); t; t = t->parentRaw()) {
        const GameObject& owner = *t->gameObject();
        if (auto m = owner.GetComponent<Mask>(); m && m->isActiveAndEnabled()) ++depth;
        // Checked after the mask, so one on the canvas object still counts. A nested canvas
        // without overrideSorting does not end the walk.
        if (auto c = owner.GetComponent<Canvas>(); c && c->enabled() && (c->overrideSorting || c->isRootCanvas())) break;
    }
    return depth;
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Mask)
