#pragma once
// RectOffset: padding of a layout group, in canvas units.
#include "engine/reflect/Reflect.h"

namespace engine::UI {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    REFLECT_ROOT(RectOffset, "engine.RectOffset", FIELD(left), FIELD(right), FIELD(top), FIELD(bottom))
};

}  // namespace engine::UI
