#pragma once
// InputInjector: feeds Input. Events queue up and take effect at the next
// Input::BeginFrame(), in the order injected; see Input.h for the frame rules.
//
//   InputInjector::Tap(0, {540, 960});   // Began next frame, Ended the frame after
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputInjector {
public:
    InputInjector() = delete;

    static void TouchBegin(int fingerId, const Vector2& position, int tapCount = 1);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchEnd(int fingerId, const Vector2& position);
    static void TouchCancel(int fingerId);
    // TouchBegin and TouchEnd at the same place.
    static void Tap(int fingerId, const Vector2& position);

    static void MouseMove(const Vector2& position);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void Scroll(const Vector2& delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
};

}  // namespace engine
