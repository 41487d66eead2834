/*
 * Pins the static text helpers of StringTools with small inputs and exact results. The tests share
 * no state and can run in any order. What they mostly fix is the edge behaviour: some helpers
 * answer std::nullopt when there is nothing to return, while others hand the input back unchanged,
 * and callers have to tell the two apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/resources/files/StringTools.h"

namespace GameFrame {
namespace {

TEST(StringTools, IsNeedUpdataComparesDottedNumbers) {
    const struct {
        const char* first;
        const char* second;
        bool result;
    } cases[] = {
        {"1.2.10", "1.2.9", true}, {"1.2", "1.2.0", false}, {"1.3", "", true},      {"1.2", "1.10", false},
        {"2", "1.9.9", true},      {"1.0", "1.0", false},   {"1..2", "1.0", false}, {"1.x", "1.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(StringTools::isNeedUpdata(c.first, c.second), c.result);
    }
}

TEST(StringTools, FormatReplacesByNumberNotPosition) {
    EXPECT_EQ(StringTools::Format("{0}+{0}", {3}), "3+3");
    EXPECT_EQ(StringTools::Format("{0}/{1}", {3, std::string("10")}), "3/10");
    // Two items are passed and {1} still stays, so a caller can't count on {1} being filled in a
    // text that lacks {0}.
    EXPECT_EQ(StringTools::Format("only {1}", {1, 2}), "only {1}");
    EXPECT_EQ(StringTools::Format("no items", {1}), "no items");
    EXPECT_EQ(StringTools::Format("{0} {1}", {2.5f}), "2.5 {1}");
}

TEST(StringTools, SubstringIndexOfCutsBeforeTheNthOccurrence) {
    const struct {
        int n;
        // The index counts from zero: 0 cuts before the first slash and 1 before the second. 5 is
        // past the last slash and falls back to it, and -1 leaves the text whole.
        const char* result;
    } cases[] = {{0, "a"}, {1, "a/b"}, {5, "a/b"}, {-1, "a/b/c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(StringTools::SubstringIndexOf("a/b/c", '/', c.n), c.result);
    }
    EXPECT_EQ(StringTools::SubstringIndexOf("abc", '/', 0), "abc");
}

TEST(StringTools, ExtensionHelpersCutAtTheLastDot) {
    EXPECT_EQ(StringTools::GetExName("a.b.c"), "c");
    EXPECT_EQ(StringTools::GetExName("a.b."), std::nullopt);
    EXPECT_EQ(StringTools::GetExName("abc"), std::nullopt);
    EXPECT_EQ(StringTools::RemoveExName("a.b.c"), "a.b");
    // A dot at index 0 is not cut, so the result does not become empty.
    EXPECT_EQ(StringTools::RemoveExName(".c"), ".c");
    EXPECT_EQ(StringTools::ChangePathFormat("a\\b\\c"), "a/b/c");
}

TEST(StringTools, MatchHelpersGiveNothingForEmptyInputOrNoMatch) {
    EXPECT_EQ(StringTools::GetFirstMatch("a1b22", "[0-9]+"), "1");
    // The pattern matches the empty string at the start of "abc", and an empty match is reported
    // as no match.
    EXPECT_EQ(StringTools::GetFirstMatch("abc", "[0-9]*"), std::nullopt);
    EXPECT_EQ(StringTools::GetFirstMatch("", "a"), std::nullopt);
    EXPECT_EQ(StringTools::GetAllMatchs("a1b22", "[0-9]+"), (std::vector<std::string>{"1", "22"}));
    EXPECT_EQ(StringTools::GetAllMatchs("ab", "[0-9]+"), std::nullopt);
    EXPECT_EQ(StringTools::Split("a1b22c", "[0-9]+"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StringTools::SplitStr("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringTools::SplitStr("", ','), std::nullopt);
    EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", "#"), "a#b#");
    // The digits do match here, but an empty replacement gives nullopt rather than "ab", so
    // Replace can't be used to delete text.
    EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", ""), std::nullopt);
}

TEST(StringTools, RemoveReturnDropsEveryLineEnd) {
    EXPECT_EQ(StringTools::RemoveReturn("a\r\nb\rc\nd \n"), "abcd ");
    EXPECT_EQ(StringTools::RemoveReturn(""), std::nullopt);
}

TEST(StringTools, IsNumberAcceptsSignedDecimals) {
    for (const char* yes : {"0", "-12", "3.", "3.25", "-0.5"}) EXPECT_TRUE(StringTools::IsNumber(yes)) << yes;
    // A digit is required before the point but not after it: "3." passes and ".5" fails.
    for (const char* no : {"", "-", ".5", "1e3", "+1", "1.2.3", " 1"})
        EXPECT_FALSE(StringTools::IsNumber(no)) << no;
}

TEST(StringTools, UnicodeHelpersReadUtf16Units) {
    EXPECT_EQ(StringTools::String2Unicode("A"), 65);
    EXPECT_EQ(StringTools::String2Unicode("\xE4\xB8\xAD"), 0x4E2D);
    // Two UTF-16 units share one integer with the first in the low half: 65 + 66 * 65536 =
    // 4325441, or 0x00420041.
    EXPECT_EQ(StringTools::String2Unicode("AB"), 65 + 66 * 65536);
    EXPECT_EQ(StringTools::String2Unicodes("A\xE4\xB8\xAD"), (std::vector<int32_t>{65, 0x4E2D}));
}

}  // namespace
}  // namespace GameFrame
