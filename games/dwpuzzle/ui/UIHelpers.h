#pragma once
// Small helpers shared by the water-sort windows.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIObject.h"
#include "framework/ui/widgets/UIExtension.h"

namespace DwPuzzle {

inline void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) SetShown(component->gameObject(), shown);
}

inline void SetText(const engine::Ref<engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Clicks on the outlet's button, or on the object itself when it has none.
inline void BindClick(const GameFrame::UIObject& view, const std::string& outlet, std::function<void()> action) {
    engine::Ref<engine::GameObject> go = view.Get(outlet);
    if (!go) return;
    if (auto button = go->GetComponent<engine::UI::Button>()) {
        GameFrame::UIExtension::AddClick(button, std::move(action));
    } else {
        GameFrame::UIExtension::AddClick(go, std::move(action));
    }
}

}  // namespace DwPuzzle
