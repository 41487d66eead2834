/*
 * Declares a press detector whose pointer handlers and Update share three private fields.
 * Pointer-down resets them, leaving the object disarms the press, and whichever of Update and the
 * click handler acts first decides the event raised.
 */
#pragma once
// LongPressOrClickEventTrigger: a long press raises onLongPress; a press that ends as an
// ordinary click before that raises onClick instead.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/EventHandlers.h"

namespace GameFrame {

class LongPressOrClickEventTrigger : public engine::Behaviour,
                                     public engine::UI::IPointerDownHandler,
                                     public engine::UI::IPointerUpHandler,
                                     public engine::UI::IPointerExitHandler,
                                     public engine::UI::IPointerClickHandler {
public:
    LongPressOrClickEventTrigger() = default;
    LongPressOrClickEventTrigger(const LongPressOrClickEventTrigger&) = default;

    void OnPointerDown(engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(engine::UI::PointerEventData& eventData) override;
    void Update() override;

    // Seconds that must be exceeded, so a press of exactly this length does not count yet.
    float durationThreshold = 0.7f;
    // Compared with the length of the release event's delta; a value equal to the limit does not
    // cancel.
    float moveDisCancel = 10.0f;

    REFLECT(LongPressOrClickEventTrigger, "GameFrame.LongPressOrClickEventTrigger", void, FIELD(durationThreshold), FIELD(moveDisCancel))
    engine::Event<> onLongPress;
    engine::Event<> onClick;

private:
    bool isPointerDown_ = false;
    // Stays true after a long press until the next pointer-down.
    bool longPressTriggered_ = false;
    // Has meaning only while isPointerDown_ is true.
    float pointerDownTime_ = 0.0f;
};

}  // namespace GameFrame
