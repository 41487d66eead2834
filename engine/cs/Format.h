#pragma once
// C# composite formatting and default texts, invariant culture.
//   Format("{0} of {1}", 3, 10)        -> "3 of 10"
//   Format("{0:F2}|{1,5}|{2,-4}|", 2.5, 7, "ab") -> "2.50|    7|ab  |"
//   Format("{{0}}")                     -> "{0}"
//   ToString(0.1f) -> "0.1", ToString(1e7f) -> "1E+07", ToString(true) -> "True"
// A format item with a bad index, alignment or format text is copied to the result as written,
// where .NET would throw FormatException. Number formats: see NumberFormatter.h.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/cs/FormatArg.h"

namespace engine::cs {

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// The value's ToString(): float with 7 significant digits, double with 15 ("G"), "True" / "False".
std::string ToString(const FormatArg& value);
// The value's ToString(format); a format .NET rejects gives the default text.
std::string ToString(const FormatArg& value, std::string_view format);
// Appends value.ToString(format) to `out`; false, with `out` untouched, where .NET throws FormatException.
// Text, bool and char ignore the format, as in C#.
bool TryFormatValue(const FormatArg& value, std::string_view format, std::string& out);

}  // namespace engine::cs
