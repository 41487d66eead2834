/*
 * Forwards pointer events to the matching slot when one is set and keeps a flag while a drag runs.
 * A click that arrives with the flag set is swallowed, which relies on it coming before the
 * end-drag or drop event that clears the flag.
 */
#include "framework/ui/widgets/DragEventListener.h"

#include <utility>

namespace GameFrame {

engine::Ref<DragEventListener> DragEventListener::Get(const engine::Ref<engine::GameObject>& go, std::any arg) {
    // Callers have to test the result before adding slots.
    if (!go) return {};
    auto listener = go->GetComponent<DragEventListener>();
    if (!listener) listener = go->AddComponent<DragEventListener>();
    // Also replaces the arg of a listener that was already attached, so the last caller's value
    // stands.
    listener->arg = std::move(arg);
    return listener;
}

void DragEventListener::OnBeginDrag(engine::UI::PointerEventData& eventData) {
    if (onBeginDrag) onBeginDrag(eventData);
    isDragging_ = true;
}

void DragEventListener::OnDrag(engine::UI::PointerEventData& eventData) {
    if (onDrag) onDrag(eventData);
}

void DragEventListener::OnEndDrag(engine::UI::PointerEventData& eventData) {
    if (onEndDrag) onEndDrag(eventData);
    isDragging_ = false;
}

void DragEventListener::OnDrop(engine::UI::PointerEventData& eventData) {
    if (onDrop) onDrop(eventData);
    isDragging_ = false;
}

void DragEventListener::OnPointerClick(engine::UI::PointerEventData& eventData) {
    if (!isDragging_ && onClick) onClick(eventData);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::DragEventListener)
