#pragma once
// StringTools: regular-expression lookups (PCRE2, look-behind allowed), splitting, numbered
// placeholders, number and version tests. Stateless; nullopt stands for a missing (null) result.
//
//   StringTools::GetFirstMatch("a1b22", "[0-9]+");   // "1"
//   StringTools::Format("{0}/{1}", {3, 10});         // "3/10"
//   StringTools::isNeedUpdata("1.2.10", "1.2.9");    // true
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Box.h"

namespace GameFrame {

class StringTools {
public:
    // The one stateless instance.
    static StringTools& Instance();

    // Nullopt when either is empty, there is no match, or the match is empty.
    static std::optional<std::string> GetFirstMatch(std::string_view text, std::string_view pattern);
    // Nullopt when either is empty or nothing matches.
    static std::optional<std::vector<std::string>> GetAllMatchs(std::string_view text,
                                                                std::string_view pattern);
    static std::optional<std::vector<std::string>> GetAllMatchs2(std::string_view text,
                                                                 std::string_view pattern) {
        return GetAllMatchs(text, pattern);
    }
    static std::optional<std::vector<std::string>> Split(std::string_view text, std::string_view pattern);
    static std::optional<std::vector<std::string>> Split2(std::string_view text, std::string_view pattern) {
        return Split(text, pattern);
    }
    // Empty parts are kept.
    static std::optional<std::vector<std::string>> SplitStr(std::string_view text, char separator);
    static std::optional<std::string> Replace(std::string_view text, std::string_view pattern,
                                              std::string_view replacement);
    // Removes every "\r\n", lone "\r" and lone "\n".
    static std::optional<std::string> RemoveReturn(std::string_view text);
    // Replaces "{i}" by argument i for i below the number of "{n}" items found (by number, not position).
    // An empty argument that would be inserted logs an error and leaves its placeholders.
    static std::string Format(std::string_view text, const engine::BoxArray& args);
    // "^\-?[0-9]+(\.[0-9]*)?$"
    static bool IsNumber(std::string_view text);
    // The text before the n-th occurrence of `c` (counted from 0), or before the last one when
    // there are n or fewer; the whole text for negative n or no occurrence.
    static std::string SubstringIndexOf(std::string_view text, char c, int n);
    // The text after the last '.', nullopt when nothing follows it or there is none.
    static std::optional<std::string> GetExName(std::string_view text);
    // The text before the last '.' when something precedes it; otherwise the text.
    static std::string RemoveExName(std::string_view text);
    static std::string ChangePathFormat(std::string_view path);
    // The UTF-16LE bytes of the text as a little-endian number, wrapping in 32 bits.
    static int32_t String2Unicode(std::string_view text);
    // One code value per UTF-16 unit.
    static std::vector<int32_t> String2Unicodes(std::string_view text);
    // True when `first` is a higher dotted version than `second`, or `second` is empty.
    // A part that is not a number logs an error and gives false.
    static bool isNeedUpdata(std::string_view first, std::string_view second);
};

}  // namespace GameFrame
