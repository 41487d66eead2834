#pragma once
// NumberFormatter: numbers to text with .NET's invariant-culture rules, for standard format strings
// ("F2", "N0", "E3", "P1", "X8", "D2", "G", "R") and custom ones ("0.00", "#,##0", "0.#;(0.#)", "0.0E+00").
//
// Which runtime's rounding each form follows (the texts were written on an older runtime, the
// number formats were checked on .NET Core 3.0+):
//   - the default text and "G"/"G0": 15 significant digits for double, 7 for float, a tie on the
//     exact binary value rounded away from zero (Mono / .NET Framework);
//   - standard formats with a precision ("F2", "E3", "G5", "N0", "P1", "C"): the exact binary value
//     rounded to nearest, ties to even (.NET Core 3.0+): 2.675 "F2" is "2.67", 0.125 "F2" is "0.12";
//   - custom formats: first 15 (double) / 7 (float) significant digits, then that digit string
//     rounded half up (every runtime): 2.675 "0.00" is "2.68", 0.125 "0.00" is "0.13";
//   - "R": the shortest text that reads back to the same value.
// A result that shows only zeros never carries a minus sign ("0.00", not "-0.00"), as on the older runtime.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::cs {

class NumberFormatter {
public:
    // Appends `value` formatted by `format` (empty = default) to `out`. False, with `out` untouched,
    // where .NET throws FormatException: an unknown specifier, or "D"/"X" on a floating-point value.
    static bool FormatDouble(double value, std::string_view format, std::string& out);
    static bool FormatSingle(float value, std::string_view format, std::string& out);
    // Integers: "X" writes a negative value's two's complement in the type's width ("FFFFFFFF").
    static bool FormatInt32(int32_t value, std::string_view format, std::string& out);
    static bool FormatInt64(int64_t value, std::string_view format, std::string& out);
    static bool FormatUInt64(uint64_t value, std::string_view format, std::string& out);
};

}  // namespace engine::cs
