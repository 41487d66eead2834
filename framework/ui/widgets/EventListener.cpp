/*
 * Forwards each toolkit event to the slot of its kind, after testing that slot, so code fills just
 * the slots it needs. Get looks for a listener on the object before it adds one, so callers that
 * ask again for the same object share one set of slots.
 */
#include "framework/ui/widgets/EventListener.h"

namespace GameFrame {

engine::Ref<EventListener> EventListener::Get(const engine::Ref<engine::GameObject>& go) {
    if (!go) return {};
    auto listener = go->GetComponent<EventListener>();
    if (!listener) listener = go->AddComponent<EventListener>();
    return listener;
}

// A null component ends here, before gameObject() is read through it; the lookup and the attaching
// are left to the overload above.
engine::Ref<EventListener> EventListener::Get(const engine::Component* component) {
    if (!component) return {};
    return Get(component->gameObject());
}

void EventListener::OnPointerEnter(engine::UI::PointerEventData& eventData) {
    if (onEnter) onEnter(eventData);
}

void EventListener::OnPointerExit(engine::UI::PointerEventData& eventData) {
    if (onExit) onExit(eventData);
}

void EventListener::OnPointerDown(engine::UI::PointerEventData& eventData) {
    if (onDown) onDown(eventData);
}

void EventListener::OnPointerUp(engine::UI::PointerEventData& eventData) {
    if (onUp) onUp(eventData);
}

void EventListener::OnPointerClick(engine::UI::PointerEventData& eventData) {
    if (onClick) onClick(eventData);
}

void EventListener::OnUpdateSelected(engine::UI::BaseEventData& eventData) {
    if (onUpdateSelect) onUpdateSelect(eventData);
}

void EventListener::OnSelect(engine::UI::BaseEventData& eventData) {
    if (onSelect) onSelect(eventData);
}

void EventListener::OnMove(engine::UI::AxisEventData& eventData) {
    if (onMove) onMove(eventData);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::EventListener)
