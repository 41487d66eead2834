/*
 * Resizes a rect to a width-to-height ratio and remembers the resulting sizes. Apply does the work
 * and stores the rect's and the parent's size; Update compares against them each frame and applies
 * again on a difference. Writing the public fields directly does not trigger Apply, unlike the
 * setters.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine::UI {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    if (mode == aspectMode) return;
    aspectMode = mode;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (ratio == aspectRatio) return;
    aspectRatio = ratio;
    Apply();
}

// Without a parent that has a RectTransform the size is zero, so the two parent modes shrink the
// rect to nothing.
Vector2 AspectRatioFitter::ParentSize() const {
    auto parent = transform()->parent();
    auto rect = parent ? parent.As<RectTransform>() : Ref<RectTransform>();
    return rect ? rect->rect().size() : Vector2(0, 0);
}

void AspectRatioFitter::Update() {
    auto rt = transform().As<RectTransform>();
    if (!rt || aspectMode == AspectMode::None) return;
    if (rt->rect().size() != lastSize_ || ParentSize() != lastParent_) Apply();
}

void AspectRatioFitter::Apply() {
    auto rt = transform().As<RectTransform>();
    if (!rt || aspectMode == AspectMode::None) return;
    // The lower bound keeps the divisions below away from zero.
    const float ratio = std::max(aspectRatio, 0.001f);
    const Vector2 size = rt->rect().size();
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(1, size.x / ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(0, size.y * ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const Vector2 parent = ParentSize();
            float w = parent.x;
            float h = parent.x / ratio;
            const bool fit = aspectMode == AspectMode::FitInParent;
            // Starts from the parent's full width and switches to its full height if that breaks
            // the mode. In a 1000 by 500 parent at ratio 1, fitting turns 1000 by 1000 into 500 by
            // 500, while enveloping keeps 1000 by 1000.
            if ((fit && h > parent.y) || (!fit && h < parent.y)) {
                h = parent.y;
                w = parent.y * ratio;
            }
            // With both anchors on one point, the size delta is the size itself.
            rt->SetAnchorMin(Vector2(0.5f, 0.5f));
            rt->SetAnchorMax(Vector2(0.5f, 0.5f));
            rt->SetAnchoredPosition(Vector2(0, 0));
            rt->SetSizeDelta(Vector2(w, h));
            break;
        }
        case AspectMode::None:
            break;
    }
    // Read back after the resize, so that Update does not take this change for a new one.
    lastSize_ = rt->rect().size();
    lastParent_ = ParentSize();
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::AspectRatioFitter)
