#pragma once
// RectMask2D: clips the graphics below it to its rectangle (with padding),
// without a stencil; pointer hits outside it miss.
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine::UI {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    // Left, bottom, right, top, inwards.
    Vector4 padding;

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;
    // The clipping rectangle in screen pixels.
    Rect canvasRect() const;

    REFLECT(RectMask2D, "engine.UI.RectMask2D", void)
};

}  // namespace engine::UI
