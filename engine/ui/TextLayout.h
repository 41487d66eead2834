#pragma once
// TextLayout: where a text's characters go, in its rect's local space (y up). The one layout of
// a text: the mesh, the measuring (preferred sizes, best fit, layout checks) and the drawing back
// end all read it. Characters advance by the glyph metric of Text::CharacterWidth at their own
// size (rich-text <size=..>); a line is as high as its largest character times the line spacing.
//
//   UI::TextLayout layout = label->Layout();
//   for (size_t l = 0; l < layout.shownLines; ++l)
//       for (size_t i = layout.lines[l].begin; i < layout.lines[l].end; ++i) Draw(layout.glyphs[i]);
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine::UI {

struct TextLayoutGlyph {
    char32_t ch = 0;
    // The pen's position at the character's left edge.
    float x = 0;
    float advance = 0;
    int size = 0;
    bool bold = false;
    Color32 color;
};

struct TextLayoutLine {
    // Glyphs [begin, end); trailing spaces are left out.
    size_t begin = 0;
    size_t end = 0;
    // The top edge of the line and its height; the largest character size on it.
    float top = 0;
    float height = 0;
    int size = 0;
    // Where the line starts and how wide its glyphs are (trailing spaces left out).
    float x = 0;
    float width = 0;
};

struct TextLayout {
    // The text's size (after best fit); characters of rich-text sizes keep theirs.
    int size = 0;
    std::vector<TextLayoutGlyph> glyphs;
    // Every line the text breaks into; the first `shownLines` are the ones drawn (vertical
    // truncation drops the rest, the first line always shows).
    std::vector<TextLayoutLine> lines;
    size_t shownLines = 0;
    // Extent of all lines, shown or not: the widest line and the lines' heights together.
    float width = 0;
    float height = 0;
};

// What a layout is made from: the text's rect (local space), its size and look.
struct TextLayoutSettings {
    Rect rect;
    // False: no rect (a text on no rect transform): nothing wraps or truncates.
    bool bounded = true;
    int size = 14;
    float lineSpacing = 1.0f;
    bool rich = true;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Breaks lines at the rect's width.
    bool wrap = true;
    // Drops the lines past the rect's height (the first line always stays).
    bool truncate = true;
    Color32 color = Color32(255, 255, 255, 255);
};

// The layout of `text` (with its markup, when `settings.rich`).
TextLayout LayOutText(std::string_view text, const TextLayoutSettings& settings);

}  // namespace engine::UI
