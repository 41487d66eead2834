#pragma once
// Toggle: an on / off control. A click flips it; in a group, turning one on
// turns the others off first, so their onValueChanged(false) comes before
// this one's onValueChanged(true). The checkmark graphic is enabled while on.
//
//   toggle->SetGroup(tabs);
//   toggle->onValueChanged += [](bool on) { ... };
#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    // The checkmark.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Ref<ToggleGroup> group() const { return group_; }
    // Leaves the old group and joins the new one (empty: none).
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& eventData) override;

    void RemapReferences(const CloneMap& map) override;

    REFLECT(Toggle, "engine.UI.Toggle", Selectable)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool sendCallback);
    void PlayEffect();

    Ref<ToggleGroup> group_;
    bool isOn_ = true;
};

}  // namespace engine::UI
