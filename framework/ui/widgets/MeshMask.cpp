/*
 * Passes this mask, once on waking, to the shaped widgets on the image objects beneath it, and
 * finds the image and collider of its own object on first request. Children that appear or become
 * active later are not visited by this pass.
 */
#include "framework/ui/widgets/MeshMask.h"

#include "engine/core/GameObject.h"
#include "framework/ui/widgets/MeshButton.h"
#include "framework/ui/widgets/MeshImage.h"

namespace GameFrame {

// A lookup that finds nothing is not remembered, so it is repeated on the next call.
engine::Ref<engine::UI::Image> MeshMask::image() {
    if (!image_) image_ = GetComponent<engine::UI::Image>();
    return image_;
}

engine::Ref<engine::PolygonCollider2D> MeshMask::polygon2d() {
    if (!polygon2d_) polygon2d_ = GetComponent<engine::PolygonCollider2D>();
    return polygon2d_;
}

void MeshMask::Awake() {
    auto self = SelfRef<MeshMask>();
    // Inactive ones included and then filtered: while this object wakes, its children's active
    // state may not be settled yet.
    for (const auto& graphic : gameObject()->GetComponentsInChildren<engine::UI::Image>(true)) {
        auto go = graphic->gameObject();
        if (go == gameObject()) continue;
        bool active = true;
        // The walk stops below this object: one switched-off ancestor in between rules a graphic
        // out, while this object's own state does not count.
        for (auto t = go->transform(); t && t != transform(); t = t->parent()) active = active && t->gameObject()->activeSelf();
        if (!active) continue;
        if (auto shaped = go->GetComponent<MeshImage>()) shaped->mask = self;
        if (auto shaped = go->GetComponent<MeshRawImage>()) shaped->mask = self;
        if (auto button = go->GetComponent<MeshButton>()) button->mask = self;
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::MeshMask)
