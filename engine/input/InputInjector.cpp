/*
 * Turns each call into an InputEvent and appends it to the queue of the shared InputState. Nothing
 * is checked or applied here: unknown fingers and numbers out of range are queued too and dropped
 * when BeginFrame applies them.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {

void Push(InputEvent::Type type, int id, Vector2 value = {}, int tapCount = 1) {
    InputState::Get().Push(InputEvent{type, id, value, tapCount});
}

// Mouse0..Mouse6 are mouse buttons, not keyboard keys.
int MouseButtonOf(KeyCode key) {
    int b = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
    return b >= 0 && b < InputState::kMouseButtons ? b : -1;
}

}  // namespace

void InputInjector::TouchBegin(int fingerId, const Vector2& position, int tapCount) {
    Push(InputEvent::Type::TouchBegin, fingerId, position, tapCount);
}
void InputInjector::TouchMove(int fingerId, const Vector2& position) {
    Push(InputEvent::Type::TouchMove, fingerId, position);
}
void InputInjector::TouchEnd(int fingerId, const Vector2& position) {
    Push(InputEvent::Type::TouchEnd, fingerId, position);
}
void InputInjector::TouchCancel(int fingerId) {
    // Carries no position; the touch keeps the last one it had.
    Push(InputEvent::Type::TouchCancel, fingerId);
}

void InputInjector::Tap(int fingerId, const Vector2& position) {
    // Both events may reach the same BeginFrame. The begin then blocks the finger for that frame,
    // and the end stays queued for the next one.
    TouchBegin(fingerId, position);
    TouchEnd(fingerId, position);
}

void InputInjector::MouseMove(const Vector2& position) {
    Push(InputEvent::Type::MouseMove, 0, position);
}
void InputInjector::MouseDown(int button) {
    Push(InputEvent::Type::MouseDown, button);
}
void InputInjector::MouseUp(int button) {
    Push(InputEvent::Type::MouseUp, button);
}
void InputInjector::Scroll(const Vector2& delta) {
    Push(InputEvent::Type::Scroll, 0, delta);
}

void InputInjector::KeyDown(KeyCode key) {
    // Sent on as a button event, so that KeyDown(Mouse0) and MouseDown(0) share one state and one
    // change per frame.
    if (int b = MouseButtonOf(key); b >= 0) return MouseDown(b);
    Push(InputEvent::Type::KeyDown, static_cast<int>(key));
}

void InputInjector::KeyUp(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return MouseUp(b);
    Push(InputEvent::Type::KeyUp, static_cast<int>(key));
}

}  // namespace engine
