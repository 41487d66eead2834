/*
 * Turns a screen point into hits by walking the shared draw order backwards and keeping the
 * graphics of its own canvas that accept the point. Raycasters enter a static list when enabled
 * and leave it when disabled, and all() exposes that list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine::UI {

namespace {
// Holds plain pointers without ownership, so OnDisable has to take each one out again.
std::vector<GraphicRaycaster*>& Enabled() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}
}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    auto c = GetComponent<Canvas>();
    return c && c->enabled() ? c.get() : nullptr;
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() {
    return Enabled();
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& out) const {
    Canvas* own = canvas();
    if (!own || !isActiveAndEnabled()) return;
    const std::vector<DrawEntry>& order = UIDrawOrder::Current();
    // The last drawn is on top, so the walk runs from the end. Testing before the decrement keeps
    // the unsigned index valid: three entries give 2, 1, 0, and an empty list gives none.
    for (size_t i = order.size(); i-- > 0;) {
        const DrawEntry& e = order[i];
        if (e.canvas != own || !e.graphic->raycastTarget) continue;
        if (UIDrawOrder::Misses(e, screenPoint)) continue;
        if (ignoreReversedGraphics) {
            Vector3 s = e.graphic->transform()->lossyScale();
            // Only one negative axis mirrors a graphic; with two the product is positive and it
            // stays hittable.
            if (s.x * s.y < 0) continue;
        }
        if (!e.graphic->Raycast(screenPoint)) continue;
        RaycastResult r;
        r.gameObject = e.graphic->gameObject();
        r.module = const_cast<GraphicRaycaster*>(this);
        r.graphic = e.graphic;
        r.depth = static_cast<int>(i);
        r.sortingLayer = own->sortingCanvas()->sortingLayerID;
        r.sortingOrder = e.sortingOrder;
        r.screenPosition = screenPoint;
        out.push_back(r);
    }
}

void GraphicRaycaster::OnEnable() {
    Enabled().push_back(this);
}

void GraphicRaycaster::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::GraphicRaycaster)
