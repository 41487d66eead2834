#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::UI {

TextLayout LayOutText(std::string_view text, const TextLayoutSettings& s) {
    TextLayout out;
    out.size = s.size;
    const Rect& r = s.rect;
    const bool wrap = s.wrap && s.bounded;
    const auto chars = RichText::Parse(text, s.rich, s.color, s.size, s.bold);
    out.glyphs.reserve(chars.size());
    for (const RichCharacter& c : chars) {
        TextLayoutGlyph g;
        g.ch = c.ch;
        g.advance = Text::CharacterWidth(c.ch, c.size);
        g.size = c.size;
        g.bold = c.bold;
        g.color = c.color;
        out.glyphs.push_back(g);
    }
    auto& glyphs = out.glyphs;
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t k = b; k < e; ++k) w += glyphs[k].advance;
        return w;
    };
    // Breaking: at line feeds, and when wrapping before a character that would pass the rect's
    // width (after the line's last space when it has one past its start, else right there).
    std::vector<TextLayoutLine>& lines = out.lines;
    TextLayoutLine cur;
    float curWidth = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t c = glyphs[i].ch;
        if (c == U'\n') {
            cur.end = i;
            lines.push_back(cur);
            cur = TextLayoutLine{};
            cur.begin = cur.end = i + 1;
            curWidth = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (wrap && cur.end > cur.begin && c != U' ' && curWidth + glyphs[i].advance > r.width + 1e-3f) {
            const size_t breakAt = lastSpace != SIZE_MAX && lastSpace > cur.begin ? lastSpace : i;
            cur.end = breakAt;
            lines.push_back(cur);
            const size_t next = breakAt < i && glyphs[breakAt].ch == U' ' ? breakAt + 1 : breakAt;
            cur = TextLayoutLine{};
            cur.begin = next;
            cur.end = i;
            curWidth = widthOf(next, i);
            lastSpace = SIZE_MAX;
        }
        if (c == U' ') lastSpace = i;
        cur.end = i + 1;
        curWidth += glyphs[i].advance;
    }
    lines.push_back(cur);
    for (TextLayoutLine& line : lines) {
        // Trailing spaces take no room: they neither align nor count for the width.
        while (line.end > line.begin && glyphs[line.end - 1].ch == U' ') --line.end;
        line.size = s.size;
        for (size_t k = line.begin; k < line.end; ++k) line.size = std::max(line.size, glyphs[k].size);
        line.height = line.size * s.lineSpacing;
        line.width = widthOf(line.begin, line.end);
        out.width = std::max(out.width, line.width);
        out.height += line.height;
    }
    // The lines that fit the rect when truncating; the first always shows, so a label in a
    // tight box stays readable.
    float shown = 0;
    for (const TextLayoutLine& line : lines) {
        if (out.shownLines > 0 && s.bounded && s.truncate &&
            shown + line.height > r.height + 1e-3f) {
            break;
        }
        shown += line.height;
        ++out.shownLines;
    }
    const int row = AnchorRow(s.alignment);
    const int column = AnchorColumn(s.alignment);
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + shown / 2 : r.yMin() + shown;
    for (TextLayoutLine& line : lines) {
        line.top = top;
        line.x = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width / 2 : r.xMax() - line.width;
        float x = line.x;
        for (size_t k = line.begin; k < line.end; ++k) {
            glyphs[k].x = x;
            x += glyphs[k].advance;
        }
        top -= line.height;
    }
    return out;
}

}  // namespace engine::UI
