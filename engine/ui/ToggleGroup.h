#pragma once
// ToggleGroup: at most one of its toggles is on; with allowSwitchOff unset,
// exactly one stays on once any is.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    // Membership is rebuilt by the copied toggles.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    // Turns every other toggle off (with their callbacks when sendCallback).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    // Toggles that are on, in registration order.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    // Only when allowSwitchOff is set, or with sendCallback false as a silent reset.
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when switching off is not allowed and none is on.
    void EnsureValidState();

    REFLECT(ToggleGroup, "engine.UI.ToggleGroup", void, FIELD(allowSwitchOff))

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::UI
