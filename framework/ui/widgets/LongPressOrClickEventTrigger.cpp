/*
 * Sorts a press into a long press or a click. Update raises the first once the threshold is
 * passed, OnPointerClick the second, and longPressTriggered_ keeps one press from raising both.
 */
#include "framework/ui/widgets/LongPressOrClickEventTrigger.h"

#include "engine/core/Time.h"

namespace GameFrame {

void LongPressOrClickEventTrigger::OnPointerDown(engine::UI::PointerEventData&) {
    pointerDownTime_ = engine::Time::time();
    isPointerDown_ = true;
    longPressTriggered_ = false;
}

void LongPressOrClickEventTrigger::OnPointerUp(engine::UI::PointerEventData& eventData) {
    if (eventData.delta.magnitude() > moveDisCancel) isPointerDown_ = false;
}

void LongPressOrClickEventTrigger::OnPointerExit(engine::UI::PointerEventData&) { isPointerDown_ = false; }

void LongPressOrClickEventTrigger::OnPointerClick(engine::UI::PointerEventData&) {
    // The click that follows the release of a long press stops here, so onClick stays silent for
    // it.
    if (longPressTriggered_) return;
    onClick();
    isPointerDown_ = false;
}

void LongPressOrClickEventTrigger::Update() {
    if (!isPointerDown_ || longPressTriggered_) return;
    if (engine::Time::time() - pointerDownTime_ > durationThreshold) {
        longPressTriggered_ = true;
        onLongPress();
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::LongPressOrClickEventTrigger)
