/*
 * Checks the Regex class on UTF-8 text: matching with groups and byte offsets, options, replacing,
 * splitting and escaping. Bad input and searches that take too long do not throw; the call logs an
 * error and gives a neutral result, which the tests confirm through LogCapture. Tables of cases
 * cover the behaviour that depends on small differences in pattern, option or replacement text.
 */
#include "engine/platform/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

std::vector<std::string> Values(const std::vector<RegexMatch>& matches) {
    std::vector<std::string> out;
    for (const auto& m : matches) out.push_back(m.value);
    return out;
}

TEST(Regex, BadPatternIsInvalidAndLogged) {
    test::LogCapture log;
    // The error is logged once, when the object is built. Later calls on it log nothing and give
    // neutral results: no match, or the text unchanged. A default-built Regex is invalid too but
    // logs nothing, so the total stays 1.
    Regex bad("(unclosed");
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.error().empty());
    EXPECT_TRUE(log.HasError("(unclosed"));
    EXPECT_FALSE(bad.IsMatch("unclosed"));
    EXPECT_FALSE(bad.Match("x").success);
    EXPECT_TRUE(bad.Matches("x").empty());
    EXPECT_EQ(bad.Replace("x", "y"), "x");
    EXPECT_EQ(bad.Split("x"), std::vector<std::string>{"x"});
    EXPECT_FALSE(Regex().IsValid());
    EXPECT_EQ(log.errors(), 1);
}

TEST(Regex, InvalidUtf8PatternIsRefused) {
    test::LogCapture log;
    EXPECT_FALSE(Regex("a\xff").IsValid());
    EXPECT_EQ(log.errors(), 1);
}

TEST(Regex, MatchReportsGroupsWithByteOffsets) {
    Regex r(R"((?<key>\w+)=(\d+)(;)?)");
    ASSERT_TRUE(r.IsValid());
    // GroupCount leaves out group 0, the whole match, while m.groups includes it, hence 3 here and
    // 4 below. Named and unnamed groups share one numbering from left to right.
    EXPECT_EQ(r.GroupCount(), 3u);
    EXPECT_EQ(r.GroupNumber("key"), 1);
    EXPECT_EQ(r.GroupNumber("nope"), -1);

    // "é" is two bytes, so offsets after it are byte offsets, not character counts.
    RegexMatch m = r.Match("\xc3\xa9 gold=30");
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.value, "gold=30");
    // Bytes 0 and 1 are "é" and byte 2 is the space, so "gold" starts at 3, "=" is at 7 and "30"
    // at 8.
    EXPECT_EQ(m.index, 3u);
    EXPECT_EQ(m.length, 7u);
    ASSERT_EQ(m.groups.size(), 4u);
    EXPECT_EQ(m.Group("key").value, "gold");
    EXPECT_EQ(m.Group("key").index, 3u);
    EXPECT_EQ(m.Group(1).name, "key");
    EXPECT_EQ(m.Group(2).value, "30");
    EXPECT_EQ(m.Group(2).index, 8u);
    EXPECT_EQ(m.Group(2).length, 2u);
    // An optional group that did not take part.
    EXPECT_FALSE(m.Group(3).success);
    EXPECT_EQ(m.Group(3).value, "");
    EXPECT_FALSE(m.Group(9).success);
    EXPECT_FALSE(m.Group("missing").success);
}

TEST(Regex, MatchFromStartSeesTextBeforeIt) {
    Regex r(R"((?<=a)b)");
    // The search starts at byte 2, so the "b" at 1 is passed over and the one at 3 is found. A
    // start of 4 equals the text's length and simply gives no match.
    RegexMatch m = r.Match("abab", 2);
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.index, 3u);
    EXPECT_FALSE(r.Match("abab", 4).success);
}

TEST(Regex, MatchStartPastEndLogs) {
    test::LogCapture log;
    EXPECT_FALSE(Regex("a").Match("a", 5).success);
    EXPECT_EQ(log.errors(), 1);
}

TEST(Regex, NoMatchIsUnsuccessful) {
    RegexMatch m = Regex("z").Match("abc");
    EXPECT_FALSE(m.success);
    EXPECT_TRUE(m.groups.empty());
}

TEST(Regex, LookBehindInsertsThousandsSeparators) {
    // Matches the empty spot with a digit before it and a multiple of three digits up to the end,
    // so replacing inserts commas and removes nothing. In "1234567" that is after 1 and after 4.
    // In "123" three digits follow the start, but none comes before it, so no comma is added.
    Regex r(R"((?<=\d)(?=(\d{3})+$))");
    ASSERT_TRUE(r.IsValid());
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"1", "1"}, {"123", "123"}, {"1234", "1,234"}, {"1234567", "1,234,567"}, {"-1000000", "-1,000,000"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(r.Replace(c.in, ","), c.out);
    }
}

TEST(Regex, OptionsChangeMatching) {
    struct Case {
        const char* pattern;
        RegexOptions options;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"abc", RegexOptions::None, "ABC", false},
        {"abc", RegexOptions::IgnoreCase, "ABC", true},
        {"\xc3\xa9t\xc3\xa9", RegexOptions::IgnoreCase, "\xc3\x89T\xc3\x89", true},
        {"^b$", RegexOptions::None, "a\nb\nc", false},
        {"^b$", RegexOptions::Multiline, "a\nb\nc", true},
        {"a.c", RegexOptions::None, "a\nc", false},
        {"a.c", RegexOptions::Singleline, "a\nc", true},
        {"a b # comment", RegexOptions::IgnorePatternWhitespace, "ab", true},
        {"A B", RegexOptions::IgnoreCase | RegexOptions::IgnorePatternWhitespace, "ab", true},
        // Unicode: \d and \w cover non-ASCII digits and letters, '.' one whole character.
        {"^\\d$", RegexOptions::None, "\xd9\xa3", true},
        {"^\\w+$", RegexOptions::None, "gr\xc3\xbc\xc3\x9f", true},
        {"^.$", RegexOptions::None, "\xe2\x82\xac", true},
        // '$' also matches before a final newline.
        {"x$", RegexOptions::None, "x\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Regex r(c.pattern, c.options);
        ASSERT_TRUE(r.IsValid());
        EXPECT_EQ(r.IsMatch(c.text), c.matches);
    }
}

TEST(Regex, MatchesFindsAllNonOverlapping) {
    EXPECT_EQ(Values(Regex(R"(\d+)").Matches("a1b22c333")), (std::vector<std::string>{"1", "22", "333"}));
    // Matching resumes where the last match ended: in five letters the pairs sit at 0 and 2, and
    // the last letter is left over.
    EXPECT_EQ(Values(Regex("aa").Matches("aaaaa")), (std::vector<std::string>{"aa", "aa"}));
    EXPECT_TRUE(Regex("z").Matches("abc").empty());
}

TEST(Regex, EmptyMatchesAdvanceByWholeCharacters) {
    // The pattern matches the empty text before "a", before "é" and at the end. Byte 2 lies inside
    // "é" and must be skipped, so the indexes are 0, 1 and 3.
    auto matches = Regex("x*").Matches("a\xc3\xa9");
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].index, 0u);
    EXPECT_EQ(matches[1].index, 1u);
    EXPECT_EQ(matches[2].index, 3u);
    // After an empty match the same place is tried for a non-empty one.
    EXPECT_EQ(Values(Regex("a*?").Matches("aa")), (std::vector<std::string>{"", "a", "", "a", ""}));
}

TEST(Regex, InvalidUtf8TextGivesUpAndLogs) {
    test::LogCapture log;
    Regex r("b");
    // The literal is split because the hex escape would otherwise take the following "b" as
    // another digit.
    EXPECT_FALSE(r.IsMatch("a\xff" "b"));
    EXPECT_TRUE(log.HasError("not valid UTF-8 at byte 1"));
    // The "b" at byte 1 comes before the bad byte, yet the whole text is refused.
    EXPECT_TRUE(r.Matches("ab\xc3").empty());
    EXPECT_EQ(r.Replace("b\xfe", "x"), "b\xfe");
    EXPECT_EQ(log.errors(), 3);
}

TEST(Regex, StartInsideCharacterGivesUpAndLogs) {
    test::LogCapture log;
    // Byte 1 is the second byte of "é", so the start is not on a character boundary.
    EXPECT_FALSE(Regex(".").Match("\xc3\xa9", 1).success);
    EXPECT_EQ(log.errors(), 1);
}

TEST(Regex, ReplaceSubstitutesReferences) {
    // Group 2 is absent in "x" and "y", so "$2" gives empty text there. References to groups that
    // do not exist stay as written: "$10" is kept whole, not read as "$1" and a 0. "$+" takes the
    // last group by number even when it is absent, which gives " 1 ".
    Regex r(R"((?<word>[a-z]+)(\d)?)");
    struct Case {
        const char* replacement;
        const char* expected;
    };
    // Text "x ab1 y": the matches are "x", "ab1" and "y".
    const Case cases[] = {
        {"[$1]", "[x] [ab] [y]"},
        {"[${word}]", "[x] [ab] [y]"},
        {"[${1}]", "[x] [ab] [y]"},
        {"<$2>", "<> <1> <>"},
        {"$0$&", "xx ab1ab1 yy"},
        {"$$", "$ $ $"},
        {"$9", "$9 $9 $9"},
        {"${nope}", "${nope} ${nope} ${nope}"},
        {"${word", "${word ${word ${word"},
        {"$", "$ $ $"},
        {"$x", "$x $x $x"},
        {"($`)", "() (x ) (x ab1 )"},
        {"($')", "( ab1 y) ( y) ()"},
        {"$+", " 1 "},
        {"$_", "x ab1 y x ab1 y x ab1 y"},
        {"$10", "$10 $10 $10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(r.Replace("x ab1 y", c.replacement), c.expected);
    }
}

TEST(Regex, ReplaceWithEvaluator) {
    Regex r(R"(\d+)");
    std::string out = r.Replace("a1b22", [](const RegexMatch& m) { return "<" + std::to_string(m.length) + ">"; });
    EXPECT_EQ(out, "a<1>b<2>");
    EXPECT_EQ(r.Replace("none", [](const RegexMatch&) { return std::string("!"); }), "none");
}

TEST(Regex, SplitKeepsEmptyPiecesAndCapturedSeparators) {
    struct Case {
        const char* pattern;
        const char* text;
        std::vector<std::string> pieces;
    };
    // Text caught by groups goes in between the pieces, but a group that took no part adds
    // nothing: "1-2+3" gives five entries, not seven. An empty pattern matches at 0, 1 and 2 in
    // "ab", which leaves an empty piece at each end.
    const Case cases[] = {
        {",", "a,b,,c", {"a", "b", "", "c"}},
        {",", ",a,", {"", "a", ""}},
        {",", "abc", {"abc"}},
        {"(-)|(\\+)", "1-2+3", {"1", "-", "2", "+", "3"}},
        {"", "ab", {"", "a", "b", ""}},
        {"\\s*;\\s*", "x ; y;z", {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.text);
        EXPECT_EQ(Regex(c.pattern).Split(c.text), c.pieces);
    }
}

TEST(Regex, CatastrophicBacktrackingGivesUpAndLogs) {
    test::LogCapture log;
    Regex r("^(a+)+$");
    ASSERT_TRUE(r.IsValid());
    // Forty letters can be divided into runs in 2 to the power 39 ways, and the "!" makes each one
    // fail, so the search has to stop at a limit. Giving up counts as no match, so Replace and
    // Split hand back the whole text.
    const std::string nearMiss = std::string(40, 'a') + "!";
    EXPECT_FALSE(r.IsMatch(nearMiss));
    EXPECT_EQ(log.errors(), 1);
    EXPECT_TRUE(log.HasError("gave up"));
    log.Clear();
    EXPECT_EQ(r.Replace(nearMiss, "x"), nearMiss);
    EXPECT_EQ(r.Split(nearMiss), std::vector<std::string>{nearMiss});
    EXPECT_TRUE(r.Matches(nearMiss).empty());
    EXPECT_EQ(log.errors(), 3);
    // The same pattern still works on texts it can decide quickly.
    EXPECT_TRUE(r.IsMatch("aaaa"));
}

TEST(Regex, CopiesShareThePattern) {
    Regex copy;
    {
        Regex original(R"(\d)");
        // The original is destroyed at the end of the block, so the copy must keep the pattern
        // usable by itself.
        copy = original;
    }
    EXPECT_TRUE(copy.IsMatch("a1"));
    EXPECT_EQ(copy.pattern(), R"(\d)");
}

TEST(Regex, EscapeMakesTextLiteral) {
    const std::string texts[] = {"a.b*c", "(1+1)=2?", "[x]{y}", "$^|\\#", "tab\there\nnew line", "plain"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // With this option, unescaped whitespace and "#" in a pattern would be ignored, so Escape
        // has to cover those as well.
        Regex r("^" + Regex::Escape(text) + "$", RegexOptions::IgnorePatternWhitespace);
        ASSERT_TRUE(r.IsValid());
        EXPECT_TRUE(r.IsMatch(text));
        EXPECT_FALSE(r.IsMatch(text + "x"));
    }
    EXPECT_EQ(Regex::Escape("a.b"), "a\\.b");
}

}  // namespace
}  // namespace engine
