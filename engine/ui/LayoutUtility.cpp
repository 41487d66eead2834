/*
 * Answers size queries by scanning an object's live, enabled components and letting the highest
 * priority with an opinion decide. Minimum, preferred and flexible queries share one scan, and the
 * result is 0 when no component has an opinion.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::UI {

namespace {

enum class Property { Min, Preferred, Flexible };

float Read(const RectTransform& rect, int axis, Property p) {
    float best = 0;
    int bestPriority = -1000000;
    bool found = false;
    for (const auto& c : rect.gameObject()->components()) {
        if (!c->IsAlive()) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->isActiveAndEnabled()) continue;
        float value = -1;
        int priority = 0;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
            priority = e->layoutPriority();
            if (p == Property::Min) value = axis == 0 ? e->minWidth() : e->minHeight();
            if (p == Property::Preferred) value = axis == 0 ? e->preferredWidth() : e->preferredHeight();
            if (p == Property::Flexible) value = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
        } else if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            if (p == Property::Preferred) value = axis == 0 ? g->preferredWidth() : g->preferredHeight();
            if (p == Property::Min && g->preferredWidth() >= 0) value = 0;
        } else {
            continue;
        }
        // A negative value is dropped before its priority counts, so an unset element does not
        // hide a lower one. With a graphic preferring 64 at priority 0 and an element at priority
        // 1, the result is 100 if the element says 100, but 64 if it says -1.
        if (value < 0 || priority < bestPriority) continue;
        if (priority > bestPriority || !found) {
            best = value;
            bestPriority = priority;
        } else {
            // Equal priorities take the larger value, so component order does not matter.
            best = std::max(best, value);
        }
        found = true;
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Read(rect, axis, Property::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The two scans may be decided by different components, so the minimum can exceed the
    // preferred size: 80 and 50 give 80.
    return std::max(Read(rect, axis, Property::Min), Read(rect, axis, Property::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Read(rect, axis, Property::Flexible);
}

}  // namespace engine::UI
