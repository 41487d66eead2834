/*
 * Times a press by polling: pointer-down stores the start time and arms the press, and Update
 * compares the elapsed time with the threshold. After firing, longPressTriggered_ holds Update
 * back until the next pointer-down resets it.
 */
#include "framework/ui/widgets/LongPressEventTrigger.h"

#include "engine/core/Time.h"

namespace GameFrame {

void LongPressEventTrigger::OnPointerDown(engine::UI::PointerEventData&) {
    pointerDownTime_ = engine::Time::time();
    isPointerDown_ = true;
    longPressTriggered_ = false;
}

void LongPressEventTrigger::OnPointerUp(engine::UI::PointerEventData& eventData) {
    if (eventData.delta.magnitude() > moveDisCancel) isPointerDown_ = false;
}

void LongPressEventTrigger::OnPointerExit(engine::UI::PointerEventData&) { isPointerDown_ = false; }

void LongPressEventTrigger::OnPointerClick(engine::UI::PointerEventData&) {
    if (!longPressTriggered_) isPointerDown_ = false;
}

void LongPressEventTrigger::Update() {
    if (!isPointerDown_ || longPressTriggered_) return;
    if (engine::Time::time() - pointerDownTime_ > durationThreshold) {
        // Set before the event is raised, so the press already counts as used while the handlers
        // run.
        longPressTriggered_ = true;
        onLongPress();
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::LongPressEventTrigger)
