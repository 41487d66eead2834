#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

namespace engine::UI {

namespace {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += len;
    }
    return out;
}

bool StartsWithTag(std::string_view s, size_t at, std::string_view prefix) {
    if (s.size() - at < prefix.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k) {
        char c = s[at + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[k]) return false;
    }
    return true;
}

float LineWidth(const std::u32string& line, int size) {
    float w = 0;
    for (char32_t c : line) w += Text::CharacterWidth(c, size);
    return w;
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
        if (supportRichText && i >= markupEnd) {
            if (size_t end = TagEnd(s, i); end != std::string_view::npos) markupEnd = end;
        }
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = U'\uFFFD';
        if (len == 0 || i + len > s.size()) {
            len = 1;
        } else {
            c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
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

std::vector<std::u32string> Text::LayoutLines(int size) const {
    std::u32string all = DecodeUtf8(visibleText());
    std::vector<std::u32string> lines(1);
    auto rt = rectTransform();
    float maxWidth = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : Mathf::Infinity;
    for (char32_t c : all) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back();
        if (!line.empty() && c != U' ' && LineWidth(line, size) + CharacterWidth(c, size) > maxWidth + 1e-3f) {
            size_t space = line.find_last_of(U' ');
            std::u32string carry;
            if (space != std::u32string::npos && space + 1 < line.size()) {
                carry = line.substr(space + 1);
                line.erase(space);
            }
            lines.push_back(std::move(carry));
        }
        lines.back().push_back(c);
    }
    return lines;
}

float Text::preferredWidth() const {
    float widest = 0;
    float w = 0;
    for (char32_t c : DecodeUtf8(visibleText())) {
        if (c == U'\n') w = 0;
        w += CharacterWidth(c, fontSize);
        widest = std::max(widest, w);
    }
    return widest;
}

float Text::preferredHeight() const {
    return static_cast<float>(LayoutLines(fontSize).size()) * fontSize * lineSpacing;
}

int Text::resolvedFontSize() const {
    auto rt = rectTransform();
    if (!resizeTextForBestFit || !rt) return fontSize;
    Rect r = rt->rect();
    int lo = std::min(resizeTextMinSize, resizeTextMaxSize);
    for (int size = resizeTextMaxSize; size > lo; --size) {
        auto lines = LayoutLines(size);
        bool fits = lines.size() * size * lineSpacing <= r.height + 1e-3f;
        for (const auto& line : lines) fits = fits && LineWidth(line, size) <= r.width + 1e-3f;
        if (fits) return size;
    }
    return lo;
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
    Rect r = rectTransform()->rect();
    int size = resolvedFontSize();
    float lineHeight = size * lineSpacing;
    auto lines = LayoutLines(size);
    if (verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        size_t fit = static_cast<size_t>(std::floor((r.height + 1e-3f) / lineHeight));
        if (lines.size() > fit) lines.resize(fit);
    }
    float total = lines.size() * lineHeight;
    int row = AnchorRow(alignment);
    int column = AnchorColumn(alignment);
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total / 2 : r.yMin() + total;
    struct Placed {
        char32_t ch;
        float x, top, advance;
    };
    std::vector<Placed> placed;
    for (const auto& line : lines) {
        float width = LineWidth(line, size);
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - width / 2 : r.xMax() - width;
        for (char32_t ch : line) {
            float adv = CharacterWidth(ch, size);
            placed.push_back({ch, x, top, adv});
            x += adv;
        }
        top -= lineHeight;
    }
    // One quad per character of the string, in string order: laid-out characters get their
    // glyph quad; markup, line breaks and characters the layout dropped get an empty quad at
    // the pen, so mesh effects can find a character's quad by its index in the string.
    Color32 c = ToColor32(color_);
    size_t next = 0;
    Vector2 pen = placed.empty() ? Vector2(r.xMin(), top) : Vector2(placed.front().x, placed.front().top);
    auto quad = [&](float x, float y, float adv, float height) {
        UIVertex q[4];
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
    for (const StringCharacter& sc : StringCharacters()) {
        if (!sc.markup && next < placed.size() && placed[next].ch == sc.ch) {
            const Placed& p = placed[next++];
            quad(p.x, p.top, p.advance, static_cast<float>(size));
            pen = Vector2(p.x + p.advance, p.top);
            continue;
        }
        quad(pen.x, pen.y, 0, 0);
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Text)
