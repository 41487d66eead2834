/*
 * Converts between HTML colour text and four float channels. Parsing works on whole bytes first,
 * taken from hex digits or from a linear search of the name table, and a shared last step divides
 * them by 255. Writing runs the other way, one channel at a time, through a helper that appends
 * two hex digits.
 */
#include "engine/cs/Color.h"

#include <array>
#include <cstdint>

#include "engine/cs/Math.h"

namespace engine::cs {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds only `text`, so each name in kNamedColors must be written in lower case to be found.
bool NameEquals(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerName[i]) return false;
    }
    return true;
}

// Reads "#RGB[A]" or "#RRGGBB[AA]" into channel bytes.
bool ParseHex(std::string_view hex, std::array<int, 4>& channels) {
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Three or four digits mean one digit per channel, so n / width comes to 3 or 4 channels in
    // the short and the long forms alike.
    const size_t width = n <= 4 ? 1 : 2;
    channels[3] = 255;
    for (size_t i = 0; i < n / width; ++i) {
        const int hi = HexValue(hex[i * width]);
        // A single digit stands for itself doubled: "8" gives 8 * 16 + 8 = 136, the same as "88".
        const int lo = width == 1 ? hi : HexValue(hex[i * width + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = hi * 16 + lo;
    }
    return true;
}

void AppendHexByte(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The clamp also keeps both table indexes within 0..15. A channel of 0.5 gives 127.5, which
    // rounds to 128 and prints "80".
    const int v = Clamp(RoundToInt(channel * 255.0f), 0, 255);
    out.push_back(kDigits[v >> 4]);
    out.push_back(kDigits[v & 15]);
}

}  // namespace

bool TryParseHtmlColor(std::string_view text, float& r, float& g, float& b, float& a) {
    std::array<int, 4> c{};
    bool ok = false;
    if (!text.empty() && text[0] == '#') {
        ok = ParseHex(text.substr(1), c);
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (NameEquals(text, named.name)) {
                c = {static_cast<int>(named.rgb >> 16), static_cast<int>((named.rgb >> 8) & 0xFF),
                     static_cast<int>(named.rgb & 0xFF), 255};
                ok = true;
                break;
            }
        }
    }
    // ParseHex may have stored alpha 255 and some leading channels before it met a bad digit, so a
    // failure wipes them all.
    if (!ok) c = {};
    r = c[0] / 255.0f;
    g = c[1] / 255.0f;
    b = c[2] / 255.0f;
    a = c[3] / 255.0f;
    return ok;
}

std::string ToHtmlStringRGB(float r, float g, float b) {
    std::string out;
    AppendHexByte(out, r);
    AppendHexByte(out, g);
    AppendHexByte(out, b);
    return out;
}

std::string ToHtmlStringRGBA(float r, float g, float b, float a) {
    std::string out = ToHtmlStringRGB(r, g, b);
    AppendHexByte(out, a);
    return out;
}

}  // namespace engine::cs
