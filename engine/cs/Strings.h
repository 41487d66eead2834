#pragma once
// C# string operations on UTF-8 text. Comparisons and searches are ordinal (byte for byte); case
// mapping is ASCII only. Byte indexes are what IndexOf and Substring use; where a C# port counts in
// UTF-16 units (string.Length, IndexOf, Substring, PadLeft), use the Utf16 forms.
//   Split("a,,b", ',')                                   -> {"a", "", "b"}
//   Split("a,,b", ',', SplitOptions::RemoveEmptyEntries) -> {"a", "b"}
//   Utf16Length("a\U0001F600") -> 3
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::cs {

enum class SplitOptions : unsigned {
    None = 0,
    RemoveEmptyEntries = 1,
    // Trims white space from each part before empties are removed (.NET Core's TrimEntries).
    TrimEntries = 2,
};
constexpr SplitOptions operator|(SplitOptions a, SplitOptions b) {
    return static_cast<SplitOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// String.Split(char): empty parts are kept unless asked otherwise.
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::None);
// String.Split(string): an empty separator does not split.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// String.Split(char[]): splits at any of the bytes in `separators`; none given means white space.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

// White space is Char.IsWhiteSpace: ASCII tab to carriage return, space, and the Unicode space
// separators (U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims the code points listed in `chars` (UTF-8).
std::string Trim(std::string_view text, std::string_view chars);
std::string TrimStart(std::string_view text, std::string_view chars);
std::string TrimEnd(std::string_view text, std::string_view chars);
bool IsWhiteSpace(char32_t c);

// Every occurrence, left to right, not overlapping; an empty `oldValue` (C# throws) changes nothing.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);
std::string Replace(std::string_view text, char oldChar, char newChar);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view needle);
// Byte index of the first occurrence at or after `start`, or -1.
int IndexOf(std::string_view text, std::string_view needle, int start = 0);
int IndexOf(std::string_view text, char c, int start = 0);
int LastIndexOf(std::string_view text, std::string_view needle);
int LastIndexOf(std::string_view text, char c);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string Join(std::string_view separator, const std::vector<std::string>& parts);
std::string Join(std::string_view separator, const std::vector<std::string_view>& parts);

bool IsNullOrEmpty(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);
// Whether UTF-8 text holds a character of the Chinese, Japanese or Korean scripts (kana, the
// ideographs, hangul, full-width forms): what an English screen must not show.
bool HasCjk(std::string_view text);

// Substring by bytes, clamped to the text where C# throws ArgumentOutOfRangeException.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);

// UTF-16 views of UTF-8 text. Invalid UTF-8 reads as U+FFFD for each maximal bad subsequence, as
// .NET's decoder does; a lone surrogate in UTF-16 becomes U+FFFD in UTF-8.
int Utf16Length(std::string_view text);
// UTF-16 index of the first occurrence of `needle`, or -1; an empty needle is found at 0.
int Utf16IndexOf(std::string_view text, std::string_view needle);
// The code points that lie wholly inside [start, start + length) in UTF-16 units; a range that splits
// a surrogate pair leaves that code point out. Out-of-range arguments are clamped.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Pads with `pad` to `totalWidth` UTF-16 units; longer text is returned unchanged.
std::string PadLeft(std::string_view text, int totalWidth, char pad = ' ');
std::string PadRight(std::string_view text, int totalWidth, char pad = ' ');

// Decodes one code point at `pos` and advances it (U+FFFD for a bad sequence).
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine::cs
