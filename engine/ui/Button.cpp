/*
 * Passes left clicks on to Press, which checks the button's state itself, so direct calls obey the
 * same conditions.
 */
#include "engine/ui/Button.h"

namespace engine::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Button)
