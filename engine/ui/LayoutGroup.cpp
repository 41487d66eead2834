/*
 * Common part of the layout groups: it collects the children to place, stores the totals that
 * subclasses compute, and converts offsets from the top left into anchored positions. The
 * horizontal input pass must run first, since it fills the child list. Enabling and disabling keep
 * the rebuilder's controller count balanced.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIRuntime.h"

namespace engine::UI {

void LayoutGroup::OnEnable() {
    LayoutRebuilder::AddController();
    UIRuntime::Ensure();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::RemoveController();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the early return, so a group without a rect transform keeps no old raw
    // pointers.
    rectChildren_.clear();
    auto rt = rectTransform();
    if (!rt) return;
    for (const auto& child : rt->children()) {
        auto* r = dynamic_cast<RectTransform*>(child.get());
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        auto le = r->GetComponent<LayoutElement>();
        if (le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        rectChildren_.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::RectSize(int axis) const {
    auto rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorColumn(childAlignment) * 0.5f : AnchorRow(childAlignment) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    // Space left over is shared by alignment, and a negative surplus shifts content the other way.
    // Width 200, padding 10 on each side and content 100 leave 80; at alignment 0.5 the start is
    // 10 + 40 = 50.
    float surplus = RectSize(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchorMin(Vector2(0, 1));
    child.SetAnchorMax(Vector2(0, 1));
    Vector2 sd = child.sizeDelta();
    if (size >= 0) {
        if (axis == 0) {
            sd.x = size;
        } else {
            sd.y = size;
        }
        child.SetSizeDelta(sd);
    }
    // Read after the resize, because the pivot offset depends on the new size. Vertical positions
    // count downwards while y points up: pos 10, size 40 and pivot 0.5 give y = -30.
    float s = axis == 0 ? sd.x : sd.y;
    Vector2 ap = child.anchoredPosition();
    if (axis == 0) {
        ap.x = pos + s * child.pivot().x;
    } else {
        ap.y = -pos - s * (1 - child.pivot().y);
    }
    child.SetAnchoredPosition(ap);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::LayoutGroup)
