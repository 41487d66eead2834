/*
 * Answers whether a screen point hits UI by casting into it afresh, and lends that answer to the
 * kernel through a hook. The object holds no state, so one shared instance is enough.
 */
#include "framework/ui/ClickIsOverUI.h"

#include <vector>

#include "engine/debuggui/GUI.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RaycastResult.h"
#include "framework/kernel/core/GameFrameHooks.h"

namespace GameFrame {

void ClickIsOverUI::InstallHook() {
    // The lambda captures nothing and fetches the instance when called, so installing the hook
    // does not create it.
    GameFrameHooks::Current().isPointerOverUI = [](float x, float y) {
        return Instance().IsPointerOverUIObject(engine::Vector2(x, y));
    };
}

ClickIsOverUI& ClickIsOverUI::Instance() {
    static ClickIsOverUI instance;
    return instance;
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Vector2& screenPosition) const {
    // The debug tools' GUI lies over every canvas: a touch on it is not the game's.
    if (engine::DebugGUI::GUI::Covers(engine::DebugGUI::GUI::FromScreen(screenPosition))) return true;
    engine::UI::EventSystem* events = engine::UI::EventSystem::current();
    if (!events) return false;
    std::vector<engine::UI::RaycastResult> results;
    // A single hit is enough; the order and number of results play no part.
    events->RaycastAll(screenPosition, results);
    return !results.empty();
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Ref<engine::UI::Canvas>& canvas,
                                          const engine::Vector2& screenPosition) const {
    // An empty canvas and a canvas without a raycaster both end as false. The debug GUI is not
    // consulted in this overload.
    auto raycaster = canvas ? canvas->GetComponent<engine::UI::GraphicRaycaster>()
                            : engine::Ref<engine::UI::GraphicRaycaster>();
    if (!raycaster) return false;
    std::vector<engine::UI::RaycastResult> results;
    raycaster->Raycast(screenPosition, results);
    return !results.empty();
}

}  // namespace GameFrame
