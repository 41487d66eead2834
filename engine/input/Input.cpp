/*
 * Answers queries from the one shared InputState and changes nothing but its settings, apart from
 * BeginFrame and Reset. Between two BeginFrame calls the answers stay the same, because injected
 * events only wait in a queue until then. Button and key numbers are checked here before they
 * index a bitset.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {

InputState& State() {
    return InputState::Get();
}

bool ValidButton(int button) {
    return button >= 0 && button < InputState::kMouseButtons;
}

// Key slot of a keyboard key; -1 for mouse keys and values out of range.
int KeySlot(KeyCode key) {
    int k = static_cast<int>(key);
    if (k <= 0 || k >= InputState::kKeySlots) return -1;
    return k;
}

// Mouse button of KeyCode::Mouse0..Mouse6, or -1.
int MouseButtonOf(KeyCode key) {
    // Counts from Mouse0: two codes above it is button 2, while seven above it, or any code below
    // it, gives -1.
    int b = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
    return ValidButton(b) ? b : -1;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // Tested while still signed, since a negative index would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)].touch;
}

bool Input::touchSupported() {
    return State().touchSupported;
}
void Input::SetTouchSupported(bool value) {
    // Read when touch events are applied, not when they are injected, so it also decides about
    // events already queued.
    State().touchSupported = value;
}
bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool value) {
    State().multiTouchEnabled = value;
}
bool Input::simulateMouseWithTouches() {
    return State().simulateMouseWithTouches;
}
void Input::SetSimulateMouseWithTouches(bool value) {
    State().simulateMouseWithTouches = value;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().mouseUp[button];
}
Vector3 Input::mousePosition() {
    return ToVector3(State().mousePosition);
}
Vector2 Input::mouseScrollDelta() {
    return State().scrollDelta;
}

bool Input::GetKey(KeyCode key) {
    // Mouse codes are answered from the mouse bits, so a button reads the same by number and by
    // KeyCode.
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButton(b);
    int k = KeySlot(key);
    return k >= 0 && State().keyHeld[k];
}

bool Input::GetKeyDown(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonDown(b);
    int k = KeySlot(key);
    return k >= 0 && State().keyDown[k];
}

bool Input::GetKeyUp(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonUp(b);
    int k = KeySlot(key);
    return k >= 0 && State().keyUp[k];
}

bool Input::anyKey() {
    // A finger that drives the mouse holds button 0, so it counts here as well.
    return State().keyHeld.any() || State().mouseHeld.any();
}
bool Input::anyKeyDown() {
    return State().keyDown.any() || State().mouseDown.any();
}

void Input::BeginFrame(float unscaledDeltaTime) {
    State().BeginFrame(unscaledDeltaTime);
}
void Input::Reset() {
    State().Reset();
}

}  // namespace engine
