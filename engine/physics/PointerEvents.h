#pragma once
// PointerEvents: sends OnMouseEnter / Over / Exit / Down / Drag / Up /
// UpAsButton to the behaviours of the collider under the pointer (the mouse,
// or the first finger, which drives the mouse), seen through the main camera
// along its culling mask. Runs at the start of each frame, after input.
//
//   PointerEvents::SetIgnoreWhenOverUI(true);   // presses on UI do not reach the scene
//
// Objects on the "Ignore Raycast" layer get no events. With no main camera
// nothing is under the pointer.
#include <functional>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

class PointerEvents {
public:
    PointerEvents() = delete;

    // When on, a pointer over a UI object (as the event system sees it) is over nothing in the scene.
    static bool ignoreWhenOverUI();
    static void SetIgnoreWhenOverUI(bool value);
    // Replaces the UI test when set: true means the pointer is over something that hides the scene.
    static void SetBlocker(std::function<bool()> blocker);

    // The collider under the pointer after the last update, and the one pressed, if any.
    static Ref<Collider> hovered();
    static Ref<Collider> pressed();

    // One frame of pointer events (the engine runs it each frame).
    static void Update();
    static void Reset();
};

}  // namespace engine
