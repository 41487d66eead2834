/*
 * Blends channel by channel, alpha included; Lerp only clamps t first. Equality goes through
 * Vector4 and takes over its tolerance, so it is no exact comparison.
 */
#include "engine/math/Color.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

float Color::maxColorComponent() const {
    return std::max({r, g, b});
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

bool operator==(const Color& x, const Color& y) {
    return ToVector4(x) == ToVector4(y);
}

}  // namespace engine
