/*
 * Looks up, cuts, fills in and tests text, keeping nothing between calls. The pattern functions
 * turn away empty arguments before they build a Regex for the call, and GetExName and RemoveExName
 * are fixed patterns run through GetFirstMatch. The code-value functions decode UTF-8 to UTF-16
 * first, so they count UTF-16 units, not bytes. Format and isNeedUpdata log unusable input and
 * still return a result.
 */
#include "framework/resources/files/StringTools.h"

#include <algorithm>

#include "engine/cs/Parse.h"
#include "engine/cs/Strings.h"
#include "engine/platform/Regex.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

StringTools& StringTools::Instance() {
    static StringTools instance;
    return instance;
}

std::optional<std::string> StringTools::GetFirstMatch(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    engine::RegexMatch match = engine::Regex(pattern).Match(text);
    // A pattern may succeed on nothing: "[0-9]*" on "abc" matches empty text at the start, which
    // counts as no match here.
    if (!match.success || match.value.empty()) return std::nullopt;
    return match.value;
}

std::optional<std::vector<std::string>> StringTools::GetAllMatchs(std::string_view text,
                                                                  std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    std::vector<engine::RegexMatch> matches = engine::Regex(pattern).Matches(text);
    if (matches.empty()) return std::nullopt;
    std::vector<std::string> values;
    values.reserve(matches.size());
    // Empty matches are kept here, unlike in GetFirstMatch.
    for (const engine::RegexMatch& match : matches) values.push_back(match.value);
    return values;
}

std::optional<std::vector<std::string>> StringTools::Split(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    return engine::Regex(pattern).Split(text);
}

std::optional<std::vector<std::string>> StringTools::SplitStr(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    return engine::cs::Split(text, separator);
}

std::optional<std::string> StringTools::Replace(std::string_view text, std::string_view pattern,
                                                std::string_view replacement) {
    // An empty replacement is turned away too, so this cannot be used to delete matches.
    if (text.empty() || pattern.empty() || replacement.empty()) return std::nullopt;
    return engine::Regex(pattern).Replace(text, replacement);
}

std::optional<std::string> StringTools::RemoveReturn(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') result += c;
    }
    return result;
}

std::string StringTools::Format(std::string_view text, const engine::BoxArray& args) {
    std::string result(text);
    // Counted once, before anything is inserted, so braces in an argument do not raise the limit.
    // In "{2}" the count is 1: at most argument 0 is tried and "{2}" stays.
    const size_t placeholders = engine::Regex(R"(\{[0-9]+\})").Matches(text).size();
    for (size_t i = 0; i < placeholders && i < args.size(); ++i) {
        const std::string item = "{" + std::to_string(i) + "}";
        if (args[i].IsEmpty()) {
            if (result.find(item) != std::string::npos)
                CLog::Error(std::string("StringTools.Format: argument ") + std::to_string(i) + " is null");
            continue;
        }
        result = engine::cs::Replace(result, item, args[i].ToString());
    }
    return result;
}

bool StringTools::IsNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // A digit must come before the point: "-" and ".5" fail, "5." passes.
    if (i == digitsStart) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    // "$" also matches before one final line feed.
    return i == text.size() || (i + 1 == text.size() && text[i] == '\n');
}

std::string StringTools::SubstringIndexOf(std::string_view text, char c, int n) {
    if (n < 0) return std::string(text);
    int seen = 0;
    size_t last = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != c) continue;
        // With "a/b/c" and '/', n = 0 gives "a" and n = 1 gives "a/b"; n = 5 never gets here and
        // falls back to `last`, again "a/b".
        if (seen == n) return std::string(text.substr(0, i));
        ++seen;
        last = i;
    }
    if (last == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, last));
}

std::optional<std::string> StringTools::GetExName(std::string_view text) {
    return GetFirstMatch(text, R"((?<=\.)[^\.]+$)");
}

std::string StringTools::RemoveExName(std::string_view text) {
    // The greedy ".+" runs up to the last dot: "a.tar.gz" gives "a.tar", while ".txt" has nothing
    // before its dot and comes back whole.
    std::optional<std::string> head = GetFirstMatch(text, R"(.+(?=\.))");
    return head ? *head : std::string(text);
}

std::string StringTools::ChangePathFormat(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

int32_t StringTools::String2Unicode(std::string_view text) {
    // After two units the scale has grown by 256 four times and wraps to 0, so later units add
    // nothing: "AB" and "ABC" both give 65 + 66 * 65536 = 4325441.
    uint32_t sum = 0;
    uint32_t scale = 1;
    for (char16_t unit : engine::cs::Utf8ToUtf16(text)) {
        sum += static_cast<uint32_t>(unit & 0xFF) * scale;
        scale *= 256;
        sum += static_cast<uint32_t>(unit >> 8) * scale;
        scale *= 256;
    }
    return static_cast<int32_t>(sum);
}

std::vector<int32_t> StringTools::String2Unicodes(std::string_view text) {
    std::vector<int32_t> codes;
    // A character above U+FFFF gives two values, its surrogate pair.
    for (char16_t unit : engine::cs::Utf8ToUtf16(text)) codes.push_back(static_cast<int32_t>(unit));
    return codes;
}

bool StringTools::isNeedUpdata(std::string_view first, std::string_view second) {
    if (second.empty()) return true;
    const std::vector<std::string> a = engine::cs::Split(first, '.');
    const std::vector<std::string> b = engine::cs::Split(second, '.');
    const size_t count = std::max(a.size(), b.size());
    for (size_t i = 0; i < count; ++i) {
        // A missing part stays 0, so "1.2" and "1.2.0" are equal and give false.
        int32_t x = 0;
        int32_t y = 0;
        // Parts are parsed only when reached: "2.x" against "1.0" is decided by 2 > 1 before "x"
        // is seen.
        if ((i < a.size() && !engine::cs::TryParseInt(a[i], x)) || (i < b.size() && !engine::cs::TryParseInt(b[i], y))) {
            CLog::Error(std::string("isNeedUpdata: version [") + std::string(first) + "] or [" +
                        std::string(second) + "] is not a dotted number");
            return false;
        }
        if (x > y) return true;
        if (x < y) return false;
    }
    return false;
}

}  // namespace GameFrame
