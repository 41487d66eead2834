/*
 * Checks the string helpers on UTF-8 text held in std::string. Expected and actual results sit
 * side by side in tables, so the calls run while a table is built and the loop only compares; the
 * row number in the trace identifies a failure. Two ways of counting appear: IndexOf and Substring
 * work in bytes, while the Utf16 functions and the padding count UTF-16 units. Malformed UTF-8 is
 * part of the input and must give a defined result.
 */
#include <gtest/gtest.h>

#include "engine/cs/Strings.h"

namespace engine::cs {
namespace {

using Parts = std::vector<std::string>;
constexpr auto kRemove = SplitOptions::RemoveEmptyEntries;
constexpr auto kTrim = SplitOptions::TrimEntries;

// U+1F600 (two UTF-16 units), U+00E9 (one unit, two bytes), U+00A0 (no-break space).
#define SMILE "\xF0\x9F\x98\x80"
#define E_ACUTE "\xC3\xA9"
#define NBSP "\xC2\xA0"

struct SplitCase {
    Parts expected;
    Parts actual;
};

TEST(Strings, SplitKeepsEmptyPartsUnlessAsked) {
    // Without options, n separators give n + 1 parts, so an empty text still gives one empty part.
    // With both options trimming comes first: the blank between the commas of " a , , b " becomes
    // empty and is dropped. An empty separator means no split for Split but white space for
    // SplitAny, and a two-byte character in the set counts as one separator.
    const SplitCase cases[] = {
        {{"a", "", "b"}, Split("a,,b", ',')},
        {{"", "a", ""}, Split(",a,", ',')},
        {{""}, Split("", ',')},
        {{"abc"}, Split("abc", ',')},
        {{"a", "b"}, Split("a,,b", ',', kRemove)},
        {{}, Split(",,", ',', kRemove)},
        {{}, Split("", ',', kRemove)},
        {{"a", "b", ""}, Split(" a , b ,", ',', kTrim)},
        {{"a", "b"}, Split(" a , , b ", ',', kTrim | kRemove)},
        {{"a", "b", "", "c"}, Split("a::b::::c", "::")},
        {{"a:b"}, Split("a:b", "")},
        {{"a", "b", "c", ""}, SplitAny("a,b;c,", ",;")},
        {{"a", "b", "c"}, SplitAny("a b\tc", "", kRemove)},
        {{"a", "b"}, SplitAny("a" NBSP "b", "")},
        {{"x", "y"}, SplitAny("x" E_ACUTE "y", E_ACUTE)},
    };
    int row = 0;
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        EXPECT_EQ(c.actual, c.expected);
    }
}

struct TextCase {
    std::string expected;
    std::string actual;
};

void ExpectAll(std::initializer_list<TextCase> cases) {
    int row = 0;
    for (const TextCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(Strings, TrimsUnicodeWhiteSpaceOrGivenChars) {
    // A set of characters replaces white space rather than adding to it. Trimming goes by whole
    // characters: the incomplete "\xE2\x80" stays, and TrimEnd takes the space after a stray \xC3
    // but leaves that byte.
    ExpectAll({
        {"a b", Trim("  a b \t\r\n")},
        {"a", Trim(NBSP "a" NBSP)},
        {"a", Trim("\xE3\x80\x80"
                   "a")},
        {"a  ", TrimStart("  a  ")},
        {"  a", TrimEnd("  a  ")},
        {"", Trim("   ")},
        {"b", Trim("xxbyy", "xy")},
        {"xxbxx", TrimEnd("xxbxxyy", "y")},
        {"bx", TrimStart("xxbx", "x")},
        {"b", Trim(E_ACUTE "b" E_ACUTE, E_ACUTE)},
        {"\xE2\x80", Trim("\xE2\x80")},
        {"a\xC3", TrimEnd("a\xC3 ")},
    });
    EXPECT_TRUE(IsNullOrWhiteSpace(" \t" NBSP));
    EXPECT_FALSE(IsNullOrWhiteSpace(" x "));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(" "));
}

TEST(Strings, ReplacesEveryOccurrenceWithoutOverlap) {
    // Matching runs left to right and resumes behind each match: in "aaa" the first two letters
    // become "x" and the last is left over. An empty pattern changes nothing.
    ExpectAll({
        {"b-b-b", Replace("a-a-a", "a", "b")},
        {"xa", Replace("aaa", "aa", "x")},
        {"abc", Replace("abc", "", "x")},
        {"ac", Replace("abbc", "bb", "")},
        {"a.b.c", Replace("a,b,c", ',', '.')},
    });
}

TEST(Strings, SearchesByByteIndex) {
    EXPECT_TRUE(StartsWith("prefix-rest", "prefix"));
    EXPECT_FALSE(StartsWith("pre", "prefix"));
    EXPECT_TRUE(EndsWith("file.json", ".json"));
    EXPECT_TRUE(Contains("hello", "ell"));
    EXPECT_FALSE(Contains("hello", "Ell"));
    EXPECT_EQ(IndexOf("abcabc", "c"), 2);
    // The result counts from the start of the text, not from the start position passed in.
    EXPECT_EQ(IndexOf("abcabc", "c", 3), 5);
    EXPECT_EQ(IndexOf("abc", "z"), -1);
    EXPECT_EQ(IndexOf("abc", ""), 0);
    EXPECT_EQ(IndexOf("abc", "a", 9), -1);
    EXPECT_EQ(IndexOf("abc", 'b'), 1);
    EXPECT_EQ(LastIndexOf("abcabc", "bc"), 4);
    EXPECT_EQ(LastIndexOf("abcabc", 'z'), -1);
}

TEST(Strings, ChangesCaseOfAsciiOnly) {
    ExpectAll({
        {"abc-" E_ACUTE, ToLower("AbC-" E_ACUTE)},
        {"ABC\xC3\x89", ToUpper("abc\xC3\x89")},
        {"ABC" E_ACUTE, ToUpper("abc" E_ACUTE)},
    });
}

TEST(Strings, JoinsAndClampsSubstrings) {
    // Out-of-range arguments are clamped. A start of -1 becomes 0 without shortening the length,
    // so (-1, 2) gives "ab", and a negative length gives an empty string.
    ExpectAll({
        {"a, b, c", Join(", ", Parts{"a", "b", "c"})},
        {"", Join(",", Parts{})},
        {",", Join(",", Parts{"", ""})},
        {"a|b", Join("|", std::vector<std::string_view>{"a", "b"})},
        {"cde", Substring("abcde", 2)},
        {"bc", Substring("abcde", 1, 2)},
        {"de", Substring("abcde", 3, 10)},
        {"", Substring("abc", 5)},
        {"ab", Substring("abc", -1, 2)},
        {"", Substring("abc", 1, -1)},
    });
}

TEST(Strings, CountsAndIndexesInUtf16Units) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length(E_ACUTE), 1);
    EXPECT_EQ(Utf16Length("a" SMILE "b"), 4);
    EXPECT_EQ(Utf16Length("\xFF\xFE"), 2);      // two bad bytes, two U+FFFD
    EXPECT_EQ(Utf16Length("\xE2\x82"), 1);      // a truncated sequence is one U+FFFD
    EXPECT_EQ(Utf16Length("\xED\xA0\x80"), 3);  // an encoded surrogate is three bad bytes
    // The emoji fills units 1 and 2, so "b" is at 3; its byte index would be 5.
    EXPECT_EQ(Utf16IndexOf("a" SMILE "b", "b"), 3);
    EXPECT_EQ(Utf16IndexOf(E_ACUTE "x", "x"), 1);
    EXPECT_EQ(Utf16IndexOf("abc", "z"), -1);
    EXPECT_EQ(Utf16IndexOf("abc", ""), 0);
}

TEST(Strings, Utf16SubstringKeepsWholeCodePoints) {
    // A code point is kept only if both its units lie in the range. In the first text the emoji
    // holds units 1 and 2: (0, 2) cuts it at the end and a start of 2 cuts it at the front, and
    // both times it is left out whole.
    ExpectAll({
        {SMILE "b", Utf16Substring("a" SMILE "bc", 1, 3)},
        {"a", Utf16Substring("a" SMILE "bc", 0, 2)},
        {"bc", Utf16Substring("a" SMILE "bc", 2)},
        {E_ACUTE "c", Utf16Substring("ab" E_ACUTE "c", 2, 2)},
        {"", Utf16Substring("abc", 5, 1)},
        {"abc", Utf16Substring("abc", -2, 99)},
    });
}

TEST(Strings, ConvertsBetweenUtf8AndUtf16) {
    EXPECT_EQ(Utf8ToUtf16("a" E_ACUTE SMILE), (std::u16string{u'a', 0x00E9, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0x00E9, 0xD83D, 0xDE00}), "a" E_ACUTE SMILE);
    // The literal is split because a hex escape takes as many hex digits as follow, and "b" is
    // one.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    // A surrogate without its partner becomes U+FFFD, and the character after it survives.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDE00}), "\xEF\xBF\xBD");
}

TEST(Strings, PadsToUtf16Width) {
    // Width is a minimum, so "abcd" is not cut. The emoji counts as 2 and gets one space to reach
    // 3.
    ExpectAll({
        {"  7", PadLeft("7", 3)},
        {"007", PadLeft("7", 3, '0')},
        {"ab ", PadRight("ab", 3)},
        {"abcd", PadLeft("abcd", 2)},
        {" " SMILE, PadLeft(SMILE, 3)},
        {E_ACUTE "..", PadRight(E_ACUTE, 3, '.')},
    });
}

}  // namespace
}  // namespace engine::cs

namespace engine::cs {
namespace {

// What an English screen must not show: kana, ideographs, hangul and full-width forms.
TEST(Strings, TellsTextOfTheChineseJapaneseAndKoreanScripts) {
    // Being non-ASCII is not enough, as the accent, the multiplication sign and the dash show,
    // while one matching character among Latin text is. The last row is a three-byte sequence cut
    // after two bytes.
    const struct {
        const char* text;
        bool cjk;
    } cases[] = {{"", false},          {"Level 3", false},   {"Café ×2 — ok", false}, {"开始游戏", true},
                 {"Level 关", true},   {"ゲーム", true},      {"게임", true},          {"１２３", true},
                 {"\xE5\xBC", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HasCjk(c.text), c.cjk);
    }
}

}  // namespace
}  // namespace engine::cs
