#pragma once
// ExtensionMethods: scene-object helpers written as free functions of the object.
#include "engine/core/GameObject.h"

namespace GameFrame {

class ExtensionMethods {
public:
    // Activates the object when needed, then shows (scale one) or hides (scale zero) it; a
    // hidden object keeps running.
    static void SetVisible(const engine::Ref<engine::GameObject>& go, bool visible);
    static bool IsVisible(const engine::Ref<engine::GameObject>& go);
    static void ResetTransformation(const engine::Ref<engine::Transform>& transform);
};

}  // namespace GameFrame
