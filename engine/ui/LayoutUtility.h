#pragma once
// LayoutUtility: the min / preferred / flexible size of a rect along an axis
// (0 horizontal, 1 vertical), from the ILayoutElement components on it.
// Graphics count as layout elements of priority 0 with their preferred size.
#include "engine/core/RectTransform.h"

namespace engine::UI {

class LayoutUtility {
public:
    LayoutUtility() = delete;
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine::UI
