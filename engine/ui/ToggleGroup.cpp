/*
 * Holds the registered toggles and switches the others off when one goes on. A switch-off runs
 * through the toggle's own setter, which asks this group in turn whether any is still on. The list
 * holds plain pointers and doesn't own the toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::UI {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Copy: callbacks may join or leave the group.
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == &toggle || !t->IsAlive()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // SetGroup and OnEnable can both register the same toggle; it keeps its first place, which
    // decides the order of ActiveToggles.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsAlive() && t->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> out;
    for (Toggle* t : toggles_) {
        if (t->IsAlive() && t->isOn()) out.push_back(t->SelfRef<Toggle>());
    }
    return out;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? Ref<Toggle>() : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Without this, the last toggle on would turn itself back on in its setter.
    allowSwitchOff = true;
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (!t->IsAlive()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    auto active = ActiveToggles();
    if (active.size() > 1) {
        // The earliest registered one wins: with A off and B and C on, B stays on and C goes off
        // with its callback.
        Toggle& first = *active.front();
        NotifyToggleOn(first);
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::ToggleGroup)
