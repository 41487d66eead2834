#pragma once
// ClickIsOverUI: whether a screen point lies over a UI element, by a fresh raycast of the UI
// event system; nothing is cached between calls.
//
//   if (ClickIsOverUI::Instance().IsPointerOverUIObject(touch.position)) return;
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace GameFrame {

class ClickIsOverUI {
public:
    static ClickIsOverUI& Instance();
    // Installs the kernel's GameFrameHooks::isPointerOverUI on this raycast (the app at start-up).
    static void InstallHook();

    // Through every pointer raycaster; false without an event system.
    bool IsPointerOverUIObject(const engine::Vector2& screenPosition) const;
    // Through the canvas's own pointer raycaster only; false when it has none.
    bool IsPointerOverUIObject(const engine::Ref<engine::UI::Canvas>& canvas,
                               const engine::Vector2& screenPosition) const;
};

}  // namespace GameFrame
