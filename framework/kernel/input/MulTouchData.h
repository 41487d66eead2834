#pragma once
// MulTouchData: one active touch of a multi-touch frame.
#include <cstdint>

namespace GameFrame {

struct MulTouchData {
    // Index of the touch in that frame's touch array, not a finger identifier.
    int32_t id = 0;
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const MulTouchData&, const MulTouchData&) = default;
};

}  // namespace GameFrame
