/*
 * Works on UTF-8 bytes and, where code points matter, mostly moves through them with DecodeUtf8.
 * That function takes the position by reference and moves it at least one byte forward even on bad
 * input, which is why loops built on it need no step of their own and still end. Splitting,
 * trimming and padding each have one shared helper, to which the public overloads supply the
 * separator test, the set to trim or the side. The UTF-16 functions find their positions by
 * decoding from the start of the text.
 */
#include "engine/cs/Strings.h"

#include <algorithm>

namespace engine::cs {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Has(SplitOptions options, SplitOptions flag) {
    return (static_cast<unsigned>(options) & static_cast<unsigned>(flag)) != 0;
}

// Trimming comes before the empty test, so with both flags a part of nothing but white space is
// dropped; with RemoveEmptyEntries alone it is kept.
void AddPart(std::vector<std::string>& parts, std::string_view part, SplitOptions options) {
    std::string text = Has(options, SplitOptions::TrimEntries) ? Trim(part) : std::string(part);
    if (text.empty() && Has(options, SplitOptions::RemoveEmptyEntries)) return;
    parts.push_back(std::move(text));
}

// Splits where `match(pos)` returns a separator length > 0.
template <class Match>
std::vector<std::string> SplitWhere(std::string_view text, SplitOptions options, Match match) {
    // `start` marks the beginning of the current part and `pos` the byte under test. "a,,b" gives
    // "a" at pos 1, "" at pos 2 and "b" after the loop.
    std::vector<std::string> parts;
    size_t start = 0, pos = 0;
    while (pos < text.size()) {
        const size_t len = match(pos);
        if (len == 0) {
            ++pos;
            continue;
        }
        AddPart(parts, text.substr(start, pos - start), options);
        pos += len;
        start = pos;
    }
    // Runs for the tail even when it is empty: n separators make n + 1 parts before empties are
    // removed, and empty text makes one empty part.
    AddPart(parts, text.substr(start), options);
    return parts;
}

bool InSet(std::string_view set, char32_t c) {
    for (size_t i = 0; i < set.size();) {
        if (DecodeUtf8(set, i) == c) return true;
    }
    return false;
}

template <class Pred>
size_t TrimStartLength(std::string_view text, Pred trimmed) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        if (!trimmed(DecodeUtf8(text, next))) break;
        pos = next;
    }
    return pos;
}

// Walks backwards although the decoder only reads forwards: it finds a likely start, decodes from
// there and checks that the sequence ends exactly at `end`. For the bytes 61 C2 A0 the step back
// from A0 stops at C2, the pair decodes to U+00A0 and, if that is trimmed, `end` drops from 3 to
// 1.
template <class Pred>
size_t TrimEndLength(std::string_view text, Pred trimmed) {
    size_t end = text.size();
    while (end > 0) {
        const std::string_view head = text.substr(0, end);
        // Step back to the start of the last code point (at most four bytes).
        size_t start = end - 1;
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(head[start]) & 0xC0) == 0x80)
            --start;
        size_t next = start;
        char32_t c = DecodeUtf8(head, next);
        if (next != end) {
            // A broken sequence: its last byte reads as one U+FFFD.
            start = end - 1;
            c = kReplacement;
        }
        if (!trimmed(c)) break;
        end = start;
    }
    return end;
}

template <class Pred>
std::string TrimWith(std::string_view text, bool start, bool end, Pred trimmed) {
    const size_t from = start ? TrimStartLength(text, trimmed) : 0;
    // Measured on what the first trim left, then shifted by `from` back to an index into `text`.
    // Text that is trimmed away whole gives to == from and an empty result.
    const size_t to = end ? TrimEndLength(text.substr(from), trimmed) + from : text.size();
    return std::string(text.substr(from, to - from));
}

int Utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

std::string Pad(std::string_view text, int totalWidth, char pad, bool left) {
    // Counted in UTF-16 units, not bytes: a single two-byte letter padded to width 5 gets four pad
    // characters.
    const int missing = totalWidth - Utf16Length(text);
    if (missing <= 0) return std::string(text);
    std::string out;
    if (left) out.append(missing, pad);
    out.append(text);
    if (!left) out.append(missing, pad);
    return out;
}

}  // namespace

// `pos` must be below text.size() on entry. The lead byte gives the number of continuation bytes
// and the first bits, and each further byte adds six: E2 82 AC goes from 2 to 0x82 to 0x20AC. On a
// bad sequence `pos` stops at the first byte that does not fit, so that byte is decoded again as a
// possible start.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const unsigned char b0 = static_cast<unsigned char>(text[pos++]);
    if (b0 < 0x80) return b0;
    int need;
    // Allowed range of the next byte. It is narrowed only for the second byte, to refuse code
    // points written longer than needed, surrogates and values that are too large; the loop step
    // widens it again.
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t c;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        c = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no UTF-16 surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        c = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return kReplacement;
    }
    for (int k = 0; k < need; ++k, lo = 0x80, hi = 0xBF) {
        if (pos >= text.size()) return kReplacement;
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < lo || b > hi) return kReplacement;
        c = (c << 6) | (b & 0x3F);
        ++pos;
    }
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    // Compares single bytes. An ASCII separator cannot hit inside a multi-byte sequence, because
    // all bytes of those are 0x80 or above.
    return SplitWhere(text, options, [&](size_t pos) -> size_t { return text[pos] == separator ? 1 : 0; });
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    if (separator.empty()) {
        std::vector<std::string> parts;
        // The whole text becomes one part, still through AddPart so that the options apply to it.
        AddPart(parts, text, options);
        return parts;
    }
    return SplitWhere(text, options, [&](size_t pos) -> size_t {
        return text.substr(pos, separator.size()) == separator ? separator.size() : 0;
    });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    return SplitWhere(text, options, [&](size_t pos) -> size_t {
        // Only code point starts can match; continuation bytes fall through one at a time.
        if ((static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) return 0;
        size_t next = pos;
        const char32_t c = DecodeUtf8(text, next);
        const bool hit = separators.empty() ? IsWhiteSpace(c) : InSet(separators, c);
        // The length is that of the whole code point, so a three-byte separator is skipped
        // completely and none of its bytes start the next part.
        return hit ? next - pos : 0;
    });
}

std::string Trim(std::string_view text) {
    return TrimWith(text, true, true, IsWhiteSpace);
}
std::string TrimStart(std::string_view text) {
    return TrimWith(text, true, false, IsWhiteSpace);
}
std::string TrimEnd(std::string_view text) {
    return TrimWith(text, false, true, IsWhiteSpace);
}

std::string Trim(std::string_view text, std::string_view chars) {
    return TrimWith(text, true, true, [&](char32_t c) { return InSet(chars, c); });
}
std::string TrimStart(std::string_view text, std::string_view chars) {
    return TrimWith(text, true, false, [&](char32_t c) { return InSet(chars, c); });
}
std::string TrimEnd(std::string_view text, std::string_view chars) {
    return TrimWith(text, false, true, [&](char32_t c) { return InSet(chars, c); });
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    // find would report an empty `oldValue` at `pos` again and again without moving on.
    if (oldValue.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(oldValue, pos)) != std::string_view::npos;
         pos = hit + oldValue.size()) {
        // The search goes on after the match, so inserted text is not looked at again: "aaa" with
        // "aa" replaced by "b" gives "ba".
        out.append(text.substr(pos, hit - pos)).append(newValue);
    }
    out.append(text.substr(pos));
    return out;
}

std::string Replace(std::string_view text, char oldChar, char newChar) {
    std::string out(text);
    std::replace(out.begin(), out.end(), oldChar, newChar);
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
bool Contains(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}

int IndexOf(std::string_view text, std::string_view needle, int start) {
    // `start` equal to the size is allowed: an empty needle is found there, and a longer one gives
    // -1.
    if (start < 0 || start > static_cast<int>(text.size())) return -1;
    const size_t hit = text.find(needle, static_cast<size_t>(start));
    return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
}

int IndexOf(std::string_view text, char c, int start) {
    return IndexOf(text, std::string_view(&c, 1), start);
}

int LastIndexOf(std::string_view text, std::string_view needle) {
    const size_t hit = text.rfind(needle);
    return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
}

int LastIndexOf(std::string_view text, char c) {
    return LastIndexOf(text, std::string_view(&c, 1));
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

template <class Part>
static std::string JoinParts(std::string_view separator, const std::vector<Part>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Goes by the index and not by whether `out` is empty, so an empty first part still gets
        // its separator: {"", "a"} joined by "," is ",a".
        if (i > 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    return JoinParts(separator, parts);
}
std::string Join(std::string_view separator, const std::vector<std::string_view>& parts) {
    return JoinParts(separator, parts);
}

bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

bool IsNullOrWhiteSpace(std::string_view text) {
    return TrimStartLength(text, IsWhiteSpace) == text.size();
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)));
}

std::string Substring(std::string_view text, int start, int length) {
    const int size = static_cast<int>(text.size());
    // A negative `start` moves to 0 without shortening `length`: -2 and 3 on "hello" give "hel".
    // Clamping `from` first keeps size - from at 0 or more, which the next clamp needs.
    const int from = std::clamp(start, 0, size);
    const int count = std::clamp(length, 0, size - from);
    return std::string(text.substr(static_cast<size_t>(from), static_cast<size_t>(count)));
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (size_t pos = 0; pos < text.size();) units += Utf16Units(DecodeUtf8(text, pos));
    return units;
}

int Utf16IndexOf(std::string_view text, std::string_view needle) {
    const size_t hit = text.find(needle);
    return hit == std::string_view::npos ? -1 : Utf16Length(text.substr(0, hit));
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const int64_t from = std::max(start, 0);
    // Added in 64 bits, so that a large `start` plus INT32_MAX cannot overflow.
    const int64_t to = std::min<int64_t>(from + std::max(length, 0), INT32_MAX);
    std::string out;
    int64_t unit = 0;
    for (size_t pos = 0; pos < text.size() && unit < to;) {
        const size_t begin = pos;
        const int units = Utf16Units(DecodeUtf8(text, pos));
        // In "a\U0001F600b" the middle code point takes units 1 and 2. Start 1 with length 1 gives
        // to = 2, so it is left out and the result is empty; start 2 with length 2 gives "b". The
        // source bytes are copied as they are, broken ones included.
        if (unit >= from && unit + units <= to) out.append(text.substr(begin, pos - begin));
        unit += units;
    }
    return out;
}

std::string Utf16Substring(std::string_view text, int start) {
    return Utf16Substring(text, start, INT32_MAX);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = DecodeUtf8(text, pos);
        if (c > 0xFFFF) {
            // The 20 bits left are shared out ten and ten: U+1F600 becomes 0xF600, which gives
            // D83D and DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Undoes the split made in Utf8ToUtf16; `++i` uses up the low half so that it is not
            // read again as a lone one.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

std::string PadLeft(std::string_view text, int totalWidth, char pad) {
    return Pad(text, totalWidth, pad, true);
}
std::string PadRight(std::string_view text, int totalWidth, char pad) {
    return Pad(text, totalWidth, pad, false);
}

// Steps by the length that the lead byte announces and does not check continuation bytes, so it
// expects well-formed UTF-8.
bool HasCjk(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The ranges below lie between U+0800 and U+FFFF, which UTF-8 writes in three bytes, so
        // other lengths are only skipped. E3 81 82 gives 0x3042 and returns true.
        if (n == 3 && i + 2 < text.size()) {
            const char32_t c = ((b & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                               (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
                (c >= 0xFF00 && c <= 0xFFEF)) {
                return true;
            }
        }
        i += n;
    }
    return false;
}

}  // namespace engine::cs
