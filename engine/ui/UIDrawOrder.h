#pragma once
// UIDrawOrder: every drawn graphic, back to front. Root canvases and canvases
// that override sorting each form a batch; batches draw by sorting layer, then
// sorting order, then hierarchy order; inside a batch graphics draw in
// hierarchy order (depth first), nested non-overriding canvases inline.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine::UI {

class Canvas;
class Graphic;

struct DrawEntry {
    Graphic* graphic = nullptr;
    // The canvas the graphic belongs to (nearest enabled canvas).
    Canvas* canvas = nullptr;
    int layerValue = 0;
    int sortingOrder = 0;
    // Filled by Current() for graphics in the screen plane: a box round the rect padded by
    // `boundsPadding`. A point outside it cannot hit the graphic, so a raycast tests it first
    // and runs the exact test only inside.
    bool hasBounds = false;
    Rect bounds;
    Vector4 boundsPadding;
};

class UIDrawOrder {
public:
    UIDrawOrder() = delete;
    // Active and enabled graphics under active root canvases, back to front.
    static std::vector<DrawEntry> Collect();
    // The same list, kept between calls and collected again only after something that can
    // change it: a graphic or canvas enabled or disabled (which activation and destruction
    // do too), a transform moved, re-parented or re-ordered, a canvas's sorting changed.
    // Valid until the next call; raycasts read it, so a click costs no tree walk.
    static const std::vector<DrawEntry>& Current();
    // True when the entry's bounds show at once that the point cannot hit its graphic.
    static bool Misses(const DrawEntry& entry, const Vector2& point);
    // Called by graphics and canvases when they are enabled or disabled.
    static void MarkChanged();
    static void ResetForTests();
};

}  // namespace engine::UI
