#pragma once
// UIDrawOrder: every drawn graphic, back to front. Root canvases and canvases
// that override sorting each form a batch; batches draw by sorting layer, then
// sorting order, then hierarchy order; inside a batch graphics draw in
// hierarchy order (depth first), nested non-overriding canvases inline.
#include <vector>

namespace engine::UI {

class Canvas;
class Graphic;

struct DrawEntry {
    Graphic* graphic = nullptr;
    // The canvas the graphic belongs to (nearest enabled canvas).
    Canvas* canvas = nullptr;
    int layerValue = 0;
    int sortingOrder = 0;
};

class UIDrawOrder {
public:
    UIDrawOrder() = delete;
    // Active and enabled graphics under active root canvases, back to front.
    static std::vector<DrawEntry> Collect();
};

}  // namespace engine::UI
