#pragma once
// Touch: one finger on the screen during the current frame, as Input reports it.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // -1 and Canceled in the touch Input returns for an index it does not have,
    // so code that forgets to check touchCount reacts to nothing.
    int fingerId = -1;
    // Screen pixels, origin at the bottom left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;
    // Seconds since this touch last changed.
    float deltaTime = 0.0f;
};

}  // namespace engine
