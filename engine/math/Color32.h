#pragma once
// Color32: RGBA in bytes. Converting from Color clamps each channel to [0, 1]
// and rounds channel * 255 to the nearest byte, ties to even, as the engine
// this mirrors does.
//
//   Color32 c = ToColor32(Color::yellow());   // (255, 235, 4, 255)
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}

    // Channels truncate toward zero, as the mirrored engine's byte casts do.
    static Color32 Lerp(const Color32& x, const Color32& y, float t);
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);

}  // namespace engine
