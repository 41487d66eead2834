#pragma once
// ICanvasRaycastFilter: a component on a graphic's object, or above it, that
// can veto a pointer hit at a screen point (masks, shaped buttons, alpha tests).
#include "engine/math/Vector2.h"

namespace engine::UI {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // Screen pixels, origin bottom left.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

}  // namespace engine::UI
