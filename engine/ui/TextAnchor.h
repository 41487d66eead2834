#pragma once
// TextAnchor: where text (or a layout group's children) sits within its rect.
#include "engine/reflect/Reflect.h"

namespace engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
REFLECT_ENUM(TextAnchor, "engine.TextAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
             MiddleRight, LowerLeft, LowerCenter, LowerRight)

// Column 0, 1, 2 (left, centre, right) and row 0, 1, 2 (upper, middle, lower).
inline int AnchorColumn(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
inline int AnchorRow(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace engine::UI
