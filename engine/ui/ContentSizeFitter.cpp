/*
 * Resizes a rect to the minimum or preferred size that LayoutUtility reports, one axis at a time,
 * and counts itself in with LayoutRebuilder while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UIRuntime.h"

namespace engine::UI {

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::AddController();
    UIRuntime::Ensure();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::RemoveController();
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto rt = transform().As<RectTransform>();
    // An unconstrained axis keeps its size, and an object without a RectTransform is left alone.
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::ContentSizeFitter)
