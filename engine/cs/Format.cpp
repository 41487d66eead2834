/*
 * Expands composite format strings and gives single values their text. The scanner copies plain
 * characters, parses each item in braces, formats the chosen argument by the type it holds and
 * pads the result to the requested width. An item's text is built in a scratch string first, so a
 * failure in its syntax, index or format adds nothing and the item can be copied as written. The
 * ToString overloads share the same dispatch by type.
 */
#include "engine/cs/Format.h"

#include <cstdlib>

#include "engine/cs/NumberFormatter.h"
#include "engine/cs/Strings.h"

namespace engine::cs {
namespace {

// .NET caps the index and the alignment of a format item below one million.
constexpr int kItemLimit = 1000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads one item after its '{': "index[,alignment][:format]}". Sets `end` past the closing brace.
bool ParseItem(std::string_view s, size_t pos, size_t& end, int& index, int& width, std::string& format) {
    if (pos >= s.size() || !IsDigit(s[pos])) return false;
    index = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        index = index * 10 + (s[pos++] - '0');
        // Testing after each digit keeps `index` from overflowing: it never exceeds 999999 * 10 +
        // 9 before the loop is left. The width below is limited in the same way.
        if (index >= kItemLimit) return false;
    }
    auto skipSpaces = [&] {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    };
    skipSpaces();
    width = 0;
    if (pos < s.size() && s[pos] == ',') {
        ++pos;
        skipSpaces();
        const bool left = pos < s.size() && s[pos] == '-';
        if (left) ++pos;
        if (pos >= s.size() || !IsDigit(s[pos])) return false;
        while (pos < s.size() && IsDigit(s[pos])) {
            width = width * 10 + (s[pos++] - '0');
            if (width >= kItemLimit) return false;
        }
        // The sign carries the side: a negative width aligns left, and FormatList tests for it.
        if (left) width = -width;
        skipSpaces();
    }
    format.clear();
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        // Inside the format text "{{" and "}}" stand for braces; a lone '}' ends the item.
        while (pos < s.size()) {
            const char c = s[pos];
            const bool doubled = pos + 1 < s.size() && s[pos + 1] == c;
            if (c == '{' && !doubled) return false;
            if (c == '}' && !doubled) break;
            // One brace is stored for each doubled pair, so "{0:a}}b}" yields the format text
            // "a}b".
            format.push_back(c);
            pos += (c == '{' || c == '}') ? 2 : 1;
        }
    }
    // Reached without a brace when the string ran out or when something other than ',' or ':'
    // followed the index.
    if (pos >= s.size() || s[pos] != '}') return false;
    end = pos + 1;
    return true;
}

}  // namespace

bool TryFormatValue(const FormatArg& value, std::string_view format, std::string& out) {
    // The lambda is compiled once for each type in the variant, and `if constexpr` drops the
    // branches that would not compile for that type.
    return std::visit(
        [&](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                return NumberFormatter::FormatInt32(v, format, out);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return NumberFormatter::FormatInt64(v, format, out);
            } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t>) {
                return NumberFormatter::FormatUInt64(v, format, out);
            } else if constexpr (std::is_same_v<T, float>) {
                return NumberFormatter::FormatSingle(v, format, out);
            } else if constexpr (std::is_same_v<T, double>) {
                return NumberFormatter::FormatDouble(v, format, out);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.append(v ? "True" : "False");
                return true;
            } else if constexpr (std::is_same_v<T, char>) {
                out.push_back(v);
                return true;
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                out.append(v);
                return true;
            } else {
                // DateTime and TimeSpan end up here. A type added to FormatArg::Value needs its
                // own branch above or a TryFormat member with this signature.
                return v.TryFormat(format, out);
            }
        },
        value.value());
}

std::string ToString(const FormatArg& value) {
    return ToString(value, {});
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string out;
    // The second attempt appends to the same string, which works because a failed call leaves
    // `out` untouched.
    if (!TryFormatValue(value, format, out)) TryFormatValue(value, {}, out);
    return out;
}

std::string FormatList(std::string_view s, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(s.size() + 16 * args.size());
    std::string itemFormat, text;
    size_t pos = 0;
    while (pos < s.size()) {
        const char c = s[pos];
        const bool doubled = pos + 1 < s.size() && s[pos + 1] == c;
        if (c == '}') {
            // A lone '}' is kept as written.
            out.push_back('}');
            pos += doubled ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++pos;
            continue;
        }
        if (doubled) {
            out.push_back('{');
            pos += 2;
            continue;
        }
        size_t end = 0;
        int index = 0, width = 0;
        // The scratch string is reused between items, and TryFormatValue appends, so it has to be
        // emptied each time.
        text.clear();
        // The order matters: the index is only valid once ParseItem succeeds, and it must be
        // checked against the argument count before args[index] is read. It cannot be negative,
        // since only digits are accepted.
        const bool ok = ParseItem(s, pos + 1, end, index, width, itemFormat) &&
                        index < static_cast<int>(args.size()) &&
                        TryFormatValue(args[index], itemFormat, text);
        if (!ok) {
            // Copy the bad item up to its closing brace (or the end) and go on after it.
            const size_t close = s.find('}', pos + 1);
            const size_t stop = close == std::string_view::npos ? s.size() : close + 1;
            // With the single argument 5, "{9} {0}" becomes "{9} 5": the bad item stays and the
            // next one is still expanded.
            out.append(s.substr(pos, stop - pos));
            pos = stop;
            continue;
        }
        // The padding is what the text lacks: "7" at width 5 gets 4 spaces in front, "ab" at width
        // -4 gets 2 behind. Longer text makes `pad` negative and is never cut.
        const int pad = std::abs(width) - Utf16Length(text);
        if (pad > 0 && width > 0) out.append(pad, ' ');
        out.append(text);
        if (pad > 0 && width < 0) out.append(pad, ' ');
        pos = end;
    }
    return out;
}

}  // namespace engine::cs
