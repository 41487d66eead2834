/*
 * Holds the input state of the current frame and moves it on in BeginFrame: first the traces of
 * the last frame are cleared, then the queued events are applied in order. Apply and ApplyTouch
 * return true when an event is used up, which includes events they ignore, and false when it must
 * wait. A fresh Blocked per frame records what has already changed, so that a second change does
 * not hide the first.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

namespace {

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

bool IsTouchEvent(InputEvent::Type t) {
    return t == InputEvent::Type::TouchBegin || t == InputEvent::Type::TouchMove ||
           t == InputEvent::Type::TouchEnd || t == InputEvent::Type::TouchCancel;
}

}  // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

void InputState::BeginFrame(float unscaledDeltaTime) {
    // Zero, negative and NaN times all count as 0.
    frameDeltaTime_ = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;
    // Ended and canceled touches go only now, so they stayed visible for one whole frame.
    std::erase_if(touches, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TrackedTouch& t : touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2::zero();
        // Adds up over the frames in which the finger rests; the next move or end reports the sum
        // as deltaTime.
        t.sinceChange += frameDeltaTime_;
    }
    mouseDown.reset();
    mouseUp.reset();
    keyDown.reset();
    keyUp.reset();
    scrollDelta = Vector2::zero();

    std::vector<InputEvent> events;
    // Swapping empties pending_ first, so the events put back below wait for the next frame, ahead
    // of anything injected later.
    events.swap(pending_);
    Blocked blocked;
    for (const InputEvent& e : events) {
        if (!Apply(e, blocked)) pending_.push_back(e);
    }
}

bool InputState::Apply(const InputEvent& e, Blocked& blocked) {
    using Type = InputEvent::Type;
    if (IsTouchEvent(e.type)) return ApplyTouch(e, blocked);
    switch (e.type) {
        case Type::MouseMove:
            mousePosition = e.value;
            return true;
        case Type::Scroll:
            scrollDelta += e.value;
            return true;
        case Type::MouseDown:
        case Type::MouseUp:
            // Reported as used up, because false would put a bad event back in the queue frame
            // after frame.
            if (e.id < 0 || e.id >= kMouseButtons) return true;
            // A press and release queued together are split here: the press sets mouseDown in this
            // frame, the release sets mouseUp in the next.
            if (blocked.buttons[e.id]) return false;
            blocked.buttons[e.id] = true;
            if (e.type == Type::MouseDown) {
                PressMouse(e.id);
            } else {
                ReleaseMouse(e.id);
            }
            return true;
        case Type::KeyDown:
        case Type::KeyUp:
            if (e.id <= 0 || e.id >= kKeySlots) return true;
            if (blocked.keys[e.id]) return false;
            blocked.keys[e.id] = true;
            if (e.type == Type::KeyDown) {
                // Only a change from up to down sets the flag, so repeated KeyDown events for a
                // held key give a single press.
                if (!keyHeld[e.id]) keyDown[e.id] = true;
                keyHeld[e.id] = true;
            } else {
                if (keyHeld[e.id]) keyUp[e.id] = true;
                keyHeld[e.id] = false;
            }
            return true;
        default:
            return true;
    }
}

bool InputState::ApplyTouch(const InputEvent& e, Blocked& blocked) {
    using Type = InputEvent::Type;
    if (!touchSupported) return true;
    if (Contains(blocked.fingers, e.id)) return false;
    TrackedTouch* t = FindTouch(e.id);
    bool drivesMouse = simulateMouseWithTouches && e.id == mouseFinger_;
    switch (e.type) {
        case Type::TouchBegin: {
            if (t != nullptr) return true;
            // A touch that ended in this frame is still in the list and counts as down.
            if (!multiTouchEnabled && !touches.empty()) return true;
            TrackedTouch fresh;
            fresh.touch.fingerId = e.id;
            fresh.touch.position = e.value;
            fresh.touch.phase = TouchPhase::Began;
            fresh.touch.tapCount = e.tapCount;
            touches.push_back(fresh);
            blocked.fingers.push_back(e.id);
            // Only a new touch can claim the mouse. A second finger that is already down does not
            // take over when the first one lifts.
            if (simulateMouseWithTouches && mouseFinger_ < 0) {
                mouseFinger_ = e.id;
                mousePosition = e.value;
                PressMouse(0);
            }
            return true;
        }
        case Type::TouchMove:
            if (t == nullptr) return true;
            // Adds to the movement so far: moves from x = 100 to 110 and then to 125 in one frame
            // give 10 + 15 = 25.
            t->touch.deltaPosition += e.value - t->touch.position;
            t->touch.position = e.value;
            t->touch.phase = TouchPhase::Moved;
            t->touch.deltaTime = t->sinceChange;
            t->sinceChange = 0.0f;
            if (drivesMouse) mousePosition = e.value;
            if (!Contains(blocked.movedFingers, e.id)) blocked.movedFingers.push_back(e.id);
            return true;
        case Type::TouchEnd:
        case Type::TouchCancel:
            if (t == nullptr) return true;
            // Waits one frame so that Moved can be seen. The finger is not in movedFingers at the
            // start of the next frame, and the end goes through.
            if (Contains(blocked.movedFingers, e.id)) return false;
            if (e.type == Type::TouchEnd) {
                t->touch.deltaPosition += e.value - t->touch.position;
                t->touch.position = e.value;
                t->touch.phase = TouchPhase::Ended;
            } else {
                t->touch.phase = TouchPhase::Canceled;
            }
            t->touch.deltaTime = t->sinceChange;
            t->sinceChange = 0.0f;
            blocked.fingers.push_back(e.id);
            // The finger gives up the mouse even when simulation is off, so that a later one can
            // claim it.
            if (e.id == mouseFinger_) {
                mouseFinger_ = -1;
                if (simulateMouseWithTouches) {
                    mousePosition = t->touch.position;
                    ReleaseMouse(0);
                }
            }
            return true;
        default:
            return true;
    }
}

// The pointer leads into the touches vector and holds only until that vector gains or loses an
// element.
InputState::TrackedTouch* InputState::FindTouch(int fingerId) {
    for (TrackedTouch& t : touches) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Shared by real buttons and the finger that drives the mouse. The caller must pass a button in
// range, as the bitset index is not checked.
void InputState::PressMouse(int button) {
    if (!mouseHeld[button]) mouseDown[button] = true;
    mouseHeld[button] = true;
}

void InputState::ReleaseMouse(int button) {
    if (mouseHeld[button]) mouseUp[button] = true;
    mouseHeld[button] = false;
}

}  // namespace engine
