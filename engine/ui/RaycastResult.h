#pragma once
// RaycastResult: one graphic under a screen point, as the event system found it.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine::UI {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr;
    Graphic* graphic = nullptr;
    // Position in the drawing order (higher is on top).
    int depth = -1;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;
    // Position in the result list, topmost first.
    int index = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine::UI
