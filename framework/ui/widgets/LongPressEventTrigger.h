#pragma once
// LongPressEventTrigger: raises onLongPress once per press held longer than durationThreshold
// seconds of scaled game time. A release after a last movement step longer than moveDisCancel
// pixels, or the pointer leaving, ends the press.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/EventHandlers.h"

namespace GameFrame {

class LongPressEventTrigger : public engine::Behaviour,
                              public engine::UI::IPointerDownHandler,
                              public engine::UI::IPointerUpHandler,
                              public engine::UI::IPointerExitHandler {
public:
    LongPressEventTrigger() = default;
    LongPressEventTrigger(const LongPressEventTrigger&) = default;

    void OnPointerDown(engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(engine::UI::PointerEventData& eventData) override;
    // Not a click handler: the event system never calls it. Ends the press unless it fired.
    void OnPointerClick(engine::UI::PointerEventData& eventData);
    void Update() override;

    float durationThreshold = 0.7f;
    float moveDisCancel = 10.0f;

    REFLECT(LongPressEventTrigger, "GameFrame.LongPressEventTrigger", void, FIELD(durationThreshold), FIELD(moveDisCancel))
    engine::Event<> onLongPress;

protected:
    bool isPointerDown_ = false;
    bool longPressTriggered_ = false;
    float pointerDownTime_ = 0.0f;
};

}  // namespace GameFrame
