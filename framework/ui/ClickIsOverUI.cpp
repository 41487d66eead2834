#include "framework/ui/ClickIsOverUI.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RaycastResult.h"

namespace GameFrame {

ClickIsOverUI& ClickIsOverUI::Instance() {
    static ClickIsOverUI instance;
    return instance;
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Vector2& screenPosition) const {
    engine::UI::EventSystem* events = engine::UI::EventSystem::current();
    if (!events) return false;
    std::vector<engine::UI::RaycastResult> results;
    events->RaycastAll(screenPosition, results);
    return !results.empty();
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Ref<engine::UI::Canvas>& canvas,
                                          const engine::Vector2& screenPosition) const {
    auto raycaster = canvas ? canvas->GetComponent<engine::UI::GraphicRaycaster>()
                            : engine::Ref<engine::UI::GraphicRaycaster>();
    if (!raycaster) return false;
    std::vector<engine::UI::RaycastResult> results;
    raycaster->Raycast(screenPosition, results);
    return !results.empty();
}

}  // namespace GameFrame
