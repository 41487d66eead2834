#pragma once
// Regex: a compiled regular expression (PCRE2, UTF-8 and Unicode properties on),
// with .NET-style matching, replacement and splitting.
//
//   Regex thousands(R"((?<=\d)(?=(\d{3})+$))");
//   thousands.Replace("1234567", ",");                  // "1,234,567"
//   Regex pair(R"((?<key>\w+)=(\d+))");
//   RegexMatch m = pair.Match("gold=30");
//   m.Group("key").value;                                // "gold"
//
// All indices and lengths are byte offsets into the UTF-8 text, not character
// counts. A text that is not valid UTF-8, or a pattern that backtracks too much
// on it, makes the call give up with a logged error and answer as if nothing
// matched (Replace and Split return the text whole). A copy shares the
// compiled pattern.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RegexMatch.h"

namespace engine {

enum class RegexOptions : uint32_t {
    None = 0,
    IgnoreCase = 1 << 0,
    // '^' and '$' match at every line start and end.
    Multiline = 1 << 1,
    // '.' matches '\n' too.
    Singleline = 1 << 2,
    // Unescaped white space in the pattern is ignored and '#' starts a comment.
    IgnorePatternWhitespace = 1 << 3,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions option) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(option)) != 0;
}

class Regex {
public:
    using Evaluator = std::function<std::string(const RegexMatch&)>;

    // An invalid regex that matches nothing.
    Regex() = default;
    // A bad pattern logs an error (with its offset) and gives an invalid regex.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool IsValid() const { return compiled_ != nullptr; }
    // Why the pattern did not compile; "" when valid.
    const std::string& error() const { return error_; }
    const std::string& pattern() const { return pattern_; }
    // Number of capture groups, not counting the whole match.
    size_t GroupCount() const;
    // -1 when there is no group of that name.
    int GroupNumber(std::string_view name) const;

    bool IsMatch(std::string_view text) const { return Match(text).success; }
    // The first match at or after byte `start`; `success` is false when there is none.
    RegexMatch Match(std::string_view text, size_t start = 0) const;
    // Every non-overlapping match, left to right. An empty match is followed by a try at the
    // same place for a non-empty one, then the search moves on by one character.
    std::vector<RegexMatch> Matches(std::string_view text) const;

    // Replaces every match. In `replacement`: $1 or ${1} a group by number, ${name} by name,
    // $0 or $& the whole match, $` the text before it, $' the text after it, $+ the last group,
    // $_ the whole text, $$ a '$'. A reference to a group that does not exist is kept literally.
    // If matching gives up, the text is returned unchanged.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const Evaluator& evaluator) const;

    // The pieces between matches, with the text of any capture groups that matched put in
    // after the piece before them. No match gives the whole text as one piece.
    std::vector<std::string> Split(std::string_view text) const;

    // `text` with every regex metacharacter escaped, so it matches literally.
    static std::string Escape(std::string_view text);

private:
    struct Compiled;
    // Calls `onMatch` for each match in order; false if matching gave up part way.
    bool ForEachMatch(std::string_view text, const std::function<void(const RegexMatch&)>& onMatch) const;
    std::string ReplaceWith(std::string_view text, const Evaluator& evaluator) const;

    std::shared_ptr<const Compiled> compiled_;
    std::string pattern_;
    std::string error_;
};

}  // namespace engine
