#pragma once
// Mask: clips the graphics below it to the rectangle of its object (and to
// its graphic's shape, when drawn), for drawing and for pointer hits.
//
//   viewport->AddComponent<Image>();
//   viewport->AddComponent<Mask>()->showMaskGraphic = false;
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine::UI {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    // Whether the mask's own graphic is drawn too.
    bool showMaskGraphic = true;

    // Hits inside the object's rectangle only.
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;
    // Number of enabled masks on or above `go`'s parent chain, up to the nearest sorting canvas.
    static int StencilDepth(const GameObject& go);

    // Marks every graphic below for a new stencil depth.
    void MarkGraphicsForRecalculation() const;

    REFLECT(Mask, "engine.UI.Mask", void, FIELD(showMaskGraphic))

protected:
    void OnEnable() override { MarkGraphicsForRecalculation(); }
    void OnDisable() override { MarkGraphicsForRecalculation(); }
};

}  // namespace engine::UI
