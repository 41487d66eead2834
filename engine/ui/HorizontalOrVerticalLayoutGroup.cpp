/*
 * Measures and places children in a line for both the horizontal and the vertical group.
 * CalcAlongAxis combines the children's sizes into the group's minimum, preferred and flexible
 * totals for an axis; SetChildrenAlongAxis reads such totals back and shares out the real size, so
 * the calculation for an axis has to run first. Both take each child's sizes from GetChildSizes
 * and its scale from ScaleOf, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::UI {

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    bool use = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!use) return 1.0f;
    return axis == 0 ? child.localScale().x : child.localScale().y;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size the group does not control keeps its sizeDelta as both minimum and
    // preferred size, so it neither shrinks nor grows by itself.
    if (!controlSize) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This also applies to uncontrolled children: their slot grows while their own size stays.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True on the cross axis: axis 1 for a horizontal group, axis 0 for a vertical one. There the
    // largest child decides; along the line the sizes add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (size_t i = 0; i < rectChildren_.size(); ++i) {
        const RectTransform& child = *rectChildren_[i];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = ScaleOf(child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min * scale + spacing;
            totalPreferred += preferred * scale + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty()) {
        // The loop adds a spacing after each child, one too many: two children of 100 with spacing
        // 10 give 220 - 10 = 210. An empty group added none, hence the check.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred at or above minimum, even if a child reports them the other way round.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = RectSize(axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    size_t n = rectChildren_.size();
    // Reversal matters only for placing, as the totals do not depend on order.
    auto childAt = [&](size_t i) -> RectTransform& { return *rectChildren_[reverseArrangement ? n - 1 - i : i]; };
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (size_t i = 0; i < n; ++i) {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = ScaleOf(child, axis);
            // A flexible child may fill the inner size, others stop at preferred: with 80 inside,
            // minimum 20 and preferred 50 the result is 80 or 50. The minimum holds even when it
            // exceeds the space.
            float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float current = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
                // The child keeps its size and is aligned inside its slot: a slot of 80, a child
                // of 50 and alignment 0.5 shift it by 15.
                SetChildAlongAxis(child, axis, start + (required - current) * alignmentOnAxis);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float totalPref = axis == 0 ? preferredWidth() : preferredHeight();
    float totalMinimum = axis == 0 ? minWidth() : minHeight();
    float totalFlex = axis == 0 ? flexibleWidth() : flexibleHeight();
    float surplus = size - totalPref;
    if (surplus > 0) {
        if (totalFlex == 0) {
            // Only when no child can take the surplus does the alignment move the whole line; the
            // offset is asked for the content without padding.
            pos = GetStartOffset(axis, totalPref - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else if (totalFlex > 0) {
            // For two children of preferred size 100 with flexible size 1 each, spacing 10 and a
            // size of 300, the surplus of 90 gives 45 per unit, so each becomes 145.
            itemFlexibleMultiplier = surplus / totalFlex;
        }
    }
    float minMaxLerp = 0;
    // Tells how far the size lies between minimum and preferred totals: 160 between 110 and 210
    // gives 0.5, so each child gets half of its own range. Equal totals are left out to avoid
    // dividing by zero.
    if (totalMinimum != totalPref) minMaxLerp = Mathf::Clamp01((size - totalMinimum) / (totalPref - totalMinimum));
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = ScaleOf(child, axis);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float current = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - current) * alignmentOnAxis);
        }
        // The step uses the scaled size, although the size set on the child is unscaled.
        pos += childSize * scale + spacing;
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::HorizontalOrVerticalLayoutGroup)
