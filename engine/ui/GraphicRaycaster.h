#pragma once
// GraphicRaycaster: lets the event system hit the graphics of the canvas on
// its object (the graphics whose nearest canvas that is; a nested canvas needs
// its own raycaster).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RaycastResult.h"

namespace engine::UI {

class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    // Graphics facing away (negative scale on one axis) are skipped.
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    // Hits of this raycaster's canvas at the point, topmost first, appended to `out`.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& out) const;

    static const std::vector<GraphicRaycaster*>& all();

    REFLECT(GraphicRaycaster, "engine.UI.GraphicRaycaster", void, FIELD(ignoreReversedGraphics))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::UI
