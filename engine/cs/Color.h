#pragma once
// HTML colour text, as the engine's ColorUtility reads and writes it, over plain floats so that it
// needs no engine math types.
//   TryParseHtmlColor("#FFA50080", r, g, b, a) -> r = 1, g = 165/255, b = 0, a = 128/255
//   ToHtmlStringRGB(1, 0.5f, 0) -> "FF8000"
#include <string>
#include <string_view>

namespace engine::cs {

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in any case; alpha 1 when absent) or one of the
// names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey,
// black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta (any case). Channels are
// byte / 255. On failure all four are set to 0.
bool TryParseHtmlColor(std::string_view text, float& r, float& g, float& b, float& a);

// Each channel as RoundToInt(c * 255) clamped to 0..255, upper-case hex: "RRGGBB" / "RRGGBBAA".
std::string ToHtmlStringRGB(float r, float g, float b);
std::string ToHtmlStringRGBA(float r, float g, float b, float a);

}  // namespace engine::cs
