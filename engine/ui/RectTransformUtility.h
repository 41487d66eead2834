#pragma once
// RectTransformUtility: conversions between screen points and rect
// transforms. Headless every canvas is screen-space overlay, so world
// coordinates of UI are screen pixels and no camera is involved.
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"

namespace engine::UI {

class RectTransformUtility {
public:
    RectTransformUtility() = delete;
    // The screen point in the rect's local space (relative to its pivot).
    // False when the rect's plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
    // Centre of the rect on screen.
    static Vector2 ScreenCenter(const RectTransform& rect);
};

}  // namespace engine::UI
