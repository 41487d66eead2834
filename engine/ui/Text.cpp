/*
 * Turns a UTF-8 string into measured lines and then into one quad per string character. Sizes and
 * meshes both go through LayOut, which packs the component's settings for LayOutText;
 * OnPopulateMesh then walks the decoded string beside the laid-out glyphs. The tag scanner is
 * shared by StripRichText and StringCharacters, so both agree on what counts as markup.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color32.h"

namespace engine::UI {

namespace {

// Only the text is lowercased, so the prefix must already be lowercase. `at` must not exceed
// s.size(), or the unsigned subtraction wraps.
bool StartsWithTag(std::string_view s, size_t at, std::string_view prefix) {
    if (s.size() - at < prefix.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k) {
        char c = s[at + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[k]) return false;
    }
    return true;
}

}  // namespace

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetVerticesDirty();
}

float Text::CharacterWidth(char32_t c, int size) {
    if (c == U'\n' || c == U'\r') return 0.0f;
    bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
    // Full-width ranges take a whole em and the rest half: at size 14 that is 14 and 7.
    return wide ? static_cast<float>(size) : size * 0.5f;
}

namespace {

// The end (one past the '>') of the markup tag starting at `at`, or npos when none starts there.
size_t TagEnd(std::string_view text, size_t at) {
    static constexpr std::string_view kTags[] = {"<b>",      "</b>",        "<i>",      "</i>",         "<color=",
                                                 "</color>", "<size=",      "</size>",  "<material=",   "</material>",
                                                 "<quad"};
    if (text[at] != '<') return std::string_view::npos;
    for (std::string_view tag : kTags) {
        if (!StartsWithTag(text, at, tag)) continue;
        // Complete tags know their own end, while those with a value are searched for '>': "<b>"
        // at 4 ends at 7, and "<color=red>" at 0 ends at 11. Without a closing '>' the text is not
        // a tag and stays visible.
        size_t close = tag.back() == '>' ? at + tag.size() - 1 : text.find('>', at);
        if (close == std::string_view::npos) return std::string_view::npos;
        return close + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (size_t end = TagEnd(text, i); end != std::string_view::npos) {
            i = end;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::vector<Text::StringCharacter> Text::StringCharacters() const {
    std::vector<StringCharacter> out;
    std::string_view s = text_;
    size_t markupEnd = 0;
    for (size_t i = 0; i < s.size();) {
        // No new tag is looked for until the current one has ended, so a '<' inside a tag's value
        // does not start another.
        if (supportRichText && i >= markupEnd) {
            if (size_t end = TagEnd(s, i); end != std::string_view::npos) markupEnd = end;
        }
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
        // character.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = U'\uFFFD';
        if (len == 0 || i + len > s.size()) {
            // A bad lead byte or a sequence cut off by the end of the string yields U+FFFD and
            // skips one byte, so the loop always advances.
            len = 1;
        } else {
            c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
            // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        const bool markup = i < markupEnd;
        out.push_back({c, markup});
        // A character beyond the 16-bit range counts twice, as the string's length does.
        if (c >= 0x10000) out.push_back({c, true});
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string Text::visibleText() const {
    return supportRichText ? StripRichText(text_) : text_;
}

TextLayout Text::Layout() const {
    return Layout(resolvedFontSize());
}

// Takes the size as given, which lets resolvedFontSize try sizes without calling itself through
// Layout().
TextLayout Text::Layout(int size) const {
    return LayOut(size, horizontalOverflow == HorizontalWrapMode::Wrap);
}

TextLayout Text::LayOut(int size, bool wrap) const {
    TextLayoutSettings settings;
    auto rt = rectTransform();
    settings.rect = rt ? rt->rect() : Rect();
    settings.bounded = rt != nullptr;
    settings.size = size;
    settings.lineSpacing = lineSpacing;
    settings.rich = supportRichText;
    settings.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    settings.color = ToColor32(color_);
    return LayOutText(text_, settings);
}

std::vector<std::u32string> Text::LayoutLines(int size) const {
    const TextLayout layout = Layout(size);
    std::vector<std::u32string> lines;
    // Covers all lines of the layout, not just the first shownLines that the mesh draws.
    for (const TextLayoutLine& line : layout.lines) {
        std::u32string& chars = lines.emplace_back();
        for (size_t k = line.begin; k < line.end; ++k) chars.push_back(layout.glyphs[k].ch);
    }
    return lines;
}

float Text::preferredWidth() const {
    // Measured without wrapping and at fontSize, so neither the rect's width nor best fit shortens
    // the result.
    return LayOut(fontSize, false).width;
}

float Text::preferredHeight() const {
    return Layout(fontSize).height;
}

int Text::resolvedFontSize() const {
    auto rt = rectTransform();
    if (!resizeTextForBestFit || !rt) return fontSize;
    Rect r = rt->rect();
    int lo = std::min(resizeTextMinSize, resizeTextMaxSize);
    // Tries sizes from the largest down, with a full layout each time. For limits 10 and 40 it
    // tests 40 to 11 and returns 10 unmeasured if none fits; the small tolerance absorbs float
    // rounding.
    for (int size = resizeTextMaxSize; size > lo; --size) {
        const TextLayout layout = Layout(size);
        if (layout.height <= r.height + 1e-3f && layout.width <= r.width + 1e-3f) return size;
    }
    return lo;
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
    const TextLayout layout = Layout();
    // One quad per character of the string, in string order: laid-out characters get their
    // glyph quad; markup, line breaks and characters the layout dropped get an empty quad at
    // the pen, so mesh effects can find a character's quad by its index in the string.
    std::vector<const TextLayoutLine*> lineOf(layout.glyphs.size(), nullptr);
    for (size_t l = 0; l < layout.shownLines; ++l) {
        const TextLayoutLine& line = layout.lines[l];
        for (size_t k = line.begin; k < line.end; ++k) lineOf[k] = &line;
    }
    const Rect r = rectTransform()->rect();
    Vector2 pen = layout.shownLines > 0 ? Vector2(layout.lines[0].x, layout.lines[0].top) : Vector2(r.xMin(), r.yMax());
    auto quad = [&](float x, float y, float adv, float height, Color32 c) {
        UIVertex q[4];
        // Corners run clockwise from the top left; y is the top edge, so the height is subtracted.
        q[0].position = Vector3(x, y, 0);
        q[0].uv0 = Vector2(0, 1);
        q[1].position = Vector3(x + adv, y, 0);
        q[1].uv0 = Vector2(1, 1);
        q[2].position = Vector3(x + adv, y - height, 0);
        q[2].uv0 = Vector2(1, 0);
        q[3].position = Vector3(x, y - height, 0);
        q[3].uv0 = Vector2(0, 0);
        for (auto& v : q) v.color = c;
        vh.AddUIVertexQuad(q);
    };
    const Color32 base = ToColor32(color_);
    size_t next = 0;
    for (const StringCharacter& sc : StringCharacters()) {
        // Pairs string characters with glyphs in order. On a mismatch `next` stays, so the glyph
        // waits for its own character while the dropped one gets an empty quad.
        if (!sc.markup && next < layout.glyphs.size() && layout.glyphs[next].ch == sc.ch) {
            const TextLayoutGlyph& g = layout.glyphs[next];
            // Advances even for a glyph on a hidden line, or the following characters would be
            // compared with the wrong glyph.
            const TextLayoutLine* line = lineOf[next++];
            if (line) {
                quad(g.x, line->top, g.advance, static_cast<float>(g.size), g.color);
                pen = Vector2(g.x + g.advance, line->top);
                continue;
            }
        }
        // Zero width and height draw nothing but keep the quad count in step with the string:
        // "<b>Hi</b>" gives nine quads, two of them with glyphs if both letters are shown.
        quad(pen.x, pen.y, 0, 0, base);
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Text)
