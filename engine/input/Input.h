#pragma once
// Input: what the player is doing this frame: touches, mouse, keys. It reads
// state that InputInjector feeds (the app from its window, tests directly) and
// that the engine applies at the start of each frame with BeginFrame().
//
//   InputInjector::TouchBegin(0, {100, 200});
//   engine.Step(dt);                       // BeginFrame runs first
//   Input::GetTouch(0).phase;              // TouchPhase::Began
//   Input::GetMouseButtonDown(0);          // true: touch 0 drives the mouse
//
// Frame rules: each Down / Up flag and each touch phase lasts exactly one
// frame. Events for one finger, mouse button or key that would overwrite a
// phase or flag set earlier in the same frame wait for the next frame, so a
// tap injected between two frames shows Began in one frame and Ended in the
// next, and a move followed by a lift shows Moved, then Ended. Moves of one
// finger within a frame merge into one Moved. A touch with no new event is
// Stationary; an ended or canceled touch is gone the frame after.
//
// Bad input (an unknown finger, a button or key out of range, a second Began
// for a finger that is down) is ignored.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    Input() = delete;

    static int touchCount();
    // The touch at `index` in the order the fingers went down; a default Touch
    // (fingerId -1, Canceled) when there is none.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void SetTouchSupported(bool value);
    // When false, a finger that goes down while another is down is ignored.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
    // When true (the default), the first finger down acts as mouse button 0
    // and moves the mouse position, as on phones.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);

    // Buttons 0 (left / primary), 1 (right), 2 (middle), up to 6.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin at the bottom left; z is always 0.
    static Vector3 mousePosition();
    // Scrolling injected since the previous frame.
    static Vector2 mouseScrollDelta();

    // Mouse0..Mouse6 read the mouse buttons.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // Applies the events injected since the previous frame. Called by the
    // engine at the start of each frame; unscaledDeltaTime feeds Touch::deltaTime.
    static void BeginFrame(float unscaledDeltaTime = 0.0f);
    // Forgets all state and pending events and restores the default settings.
    static void Reset();
};

}  // namespace engine
