/*
 * Keeps an on/off state in step with its checkmark and its group. Clicks and the public setters go
 * through Set, which lets the group turn the others off before this toggle's callback runs.
 * Enabling registers the toggle with its group and disabling removes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::UI {

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (group_ && isActiveAndEnabled()) group_->UnregisterToggle(*this);
    group_ = group;
    if (group_ && isActiveAndEnabled()) {
        group_->RegisterToggle(*this);
        if (isOn_) group_->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    if (group_) group_->RegisterToggle(*this);
    PlayEffect();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->UnregisterToggle(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    group_ = map.Remap(group_);
    graphic = map.Remap(graphic);
    targetGraphic = map.Remap(targetGraphic);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    if (group_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The new state is already stored, so a toggle going off doesn't count itself here; when
        // no other is on and switching off is not allowed, it goes back on.
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            isOn_ = true;
            group_->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Toggle)
