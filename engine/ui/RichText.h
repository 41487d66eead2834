#pragma once
// RichText: the characters of a text with the look its markup gives each of them. Colour,
// size and bold change the look; italics, materials and quads are read and dropped; anything
// else in angle brackets is text. Tags are matched without regard to case.
//
//   auto chars = RichText::Parse("<color=#FF0000>5</color>金", true, white, 20, false);
//   // chars[0]: '5' in red at 20, chars[1]: '金' in white at 20
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

namespace engine::UI {

struct RichCharacter {
    char32_t ch;
    Color32 color;
    int size;
    bool bold;
};

class RichText {
public:
    RichText() = delete;

    // The characters of `text` in order (carriage returns dropped). Without `rich` markup is text.
    // A colour's alpha is multiplied by `base`'s; sizes above 1000 are taken as 1000.
    static std::vector<RichCharacter> Parse(std::string_view text, bool rich, Color32 base, int size, bool bold);
};

}  // namespace engine::UI
