#pragma once
// Text: a graphic that shows a string. Rich-text markup ("<color=#FF0000>5</color>",
// <b>, <i>, <size=..>) is kept in text() as given and stripped only for
// measuring and for the per-character mesh.
//
//   label->SetText("<color=#FFD700>+100</color>");
//   label->fontSize = 36;
//   float w = label->preferredWidth();
//
// Glyph metric: every character is its size wide for wide scripts (CJK, kana,
// hangul, full-width forms) and half of its size otherwise; a line is its largest
// size * lineSpacing high. Layout() places the characters by it; the drawing back end
// draws each glyph in the place the layout gives it, so what is measured is what is drawn. The mesh has one quad per character of the string
// (top-left, top-right, bottom-right, bottom-left; triangles 0,1,2 and 2,3,0); markup,
// line breaks and characters the layout drops have empty quads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::UI {

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    REFLECT_NESTED_ENUM(FontStyle, "engine.UI.Text.FontStyle", Normal, Bold, Italic, BoldAndItalic)
    enum class HorizontalWrapMode { Wrap, Overflow };
    REFLECT_NESTED_ENUM(HorizontalWrapMode, "engine.UI.Text.HorizontalWrapMode", Wrap, Overflow)
    enum class VerticalWrapMode { Truncate, Overflow };
    REFLECT_NESTED_ENUM(VerticalWrapMode, "engine.UI.Text.VerticalWrapMode", Truncate, Overflow)

    Text() { raycastTarget = false; }
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    // Returns early when the text does not change.
    virtual void SetText(std::string value);

    // Empty: the default font.
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit shrinks (or grows) the size within [minSize, maxSize] so the text fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Drawing flags the headless renderer records; they do not change the metric.
    bool outline = false;
    bool shadow = false;

    // The text without markup when supportRichText is on.
    std::string visibleText() const;
    // Width of the widest line of the visible text, in canvas units, at fontSize.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The size best fit would use for the current rect (fontSize when best fit is off).
    int resolvedFontSize() const;

    // The string's characters in order (a character beyond 16 bits counts twice), each marked
    // when it belongs to rich-text markup. The mesh has one quad per entry.
    struct StringCharacter {
        char32_t ch;
        bool markup;
    };
    std::vector<StringCharacter> StringCharacters() const;

    // Advance of one character at `size` under the headless metric.
    static float CharacterWidth(char32_t c, int size);
    // Markup removed: <b>, </b>, <i>, </i>, <color=..>, </color>, <size=..>, </size>,
    // <material=..>, </material>, <quad ..>. Anything else in angle brackets stays.
    static std::string StripRichText(std::string_view text);
    // The visible text broken into lines at `size`: at newlines, and at the rect's
    // width when horizontalOverflow is Wrap (after the last space when the line has one).
    std::vector<std::u32string> LayoutLines(int size) const;
    // Where every character goes, at resolvedFontSize() (or at `size`) in the current rect.
    TextLayout Layout() const;
    TextLayout Layout(int size) const;

    REFLECT(Text, "engine.UI.Text", Graphic, FIELD(font), FIELD(fontSize), FIELD(fontStyle), FIELD(lineSpacing),
            FIELD(supportRichText), FIELD(alignment), FIELD(horizontalOverflow), FIELD(verticalOverflow),
            FIELD(resizeTextForBestFit), FIELD(resizeTextMinSize), FIELD(resizeTextMaxSize), FIELD(outline),
            FIELD(shadow))

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    TextLayout LayOut(int size, bool wrap) const;

    std::string text_;
};

}  // namespace engine::UI
