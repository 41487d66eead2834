/*
 * Turns marked-up text into a flat list of characters, each with its final look, in one pass.
 * Colour and size live on stacks that opening tags push and closing tags pop, while bold is a
 * nesting count. A recognised tag only changes this state; everything else is decoded and emitted
 * with the state of that moment.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/cs/Color.h"
#include "engine/cs/Strings.h"
#include "engine/math/Color.h"

namespace engine::UI {

std::vector<RichCharacter> RichText::Parse(std::string_view text, bool rich, Color32 base, int size, bool bold) {
    std::vector<RichCharacter> out;
    // The bottom entries are the caller's look and are never popped, so back() is valid even after
    // stray closing tags.
    std::vector<Color32> colors{base};
    std::vector<int> sizes{size};
    int boldDepth = bold ? 1 : 0;
    // Only the text is lowered, so `tag` must be given in lower case.
    auto starts = [&](size_t i, std::string_view tag) {
        if (i + tag.size() > text.size()) return false;
        for (size_t k = 0; k < tag.size(); ++k) {
            char c = text[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != tag[k]) return false;
        }
        return true;
    };
    // Takes off one pair of matching quotes, so "red" in quotes reads as red.
    auto value = [&](size_t from, size_t close) {
        std::string_view v = text.substr(from, close - from);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            v = v.substr(1, v.size() - 2);
        }
        return v;
    };
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            // A '<' with no '>' after it falls through and is emitted as text.
            if (close != std::string_view::npos) {
                bool handled = true;
                if (starts(i, "<b>")) {
                    ++boldDepth;
                } else if (starts(i, "</b>")) {
                    // The floor keeps text bold when the caller asked for bold, whatever closing
                    // tags appear.
                    boldDepth = std::max(bold ? 1 : 0, boldDepth - 1);
                } else if (starts(i, "<i>") || starts(i, "</i>") || starts(i, "</material>") ||
                           starts(i, "<material=") || starts(i, "<quad")) {
                } else if (starts(i, "<color=")) {
                    float r, g, b, a;
                    // An unreadable colour pushes the current one again, so its closing tag still
                    // has an entry to pop.
                    Color32 c = colors.back();
                    if (cs::TryParseHtmlColor(value(i + 7, close), r, g, b, a)) {
                        c = ToColor32(Color(r, g, b, a * base.a / 255.0f));
                    }
                    colors.push_back(c);
                } else if (starts(i, "</color>")) {
                    if (colors.size() > 1) colors.pop_back();
                } else if (starts(i, "<size=")) {
                    int s = 0;
                    for (char ch : value(i + 6, close)) {
                        if (ch < '0' || ch > '9') break;
                        // Digits are read up to the first other character, so "30px" gives 30;
                        // capping at each step also prevents overflow.
                        s = std::min(s * 10 + (ch - '0'), 1000);
                    }
                    sizes.push_back(s > 0 ? s : sizes.back());
                } else if (starts(i, "</size>")) {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // The loop has no step of its own, so this call must advance i.
        char32_t c = cs::DecodeUtf8(text, i);
        if (c == U'\r') continue;
        out.push_back({c, colors.back(), sizes.back(), boldDepth > 0});
    }
    return out;
}

}  // namespace engine::UI
