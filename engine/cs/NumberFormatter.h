#pragma once
// NumberFormatter: numbers to text with .NET's invariant-culture rules, for standard format strings
// ("F2", "N0", "E3", "P1", "X8", "D2", "G", "R") and custom ones ("0.00", "#,##0", "0.#;(0.#)", "0.0E+00").
//
// The games were written on a runtime that first cuts a floating-point value to 15 significant
// digits (7 for a float) and rounds that digit string half away from zero; every text a game
// shows ("F2" of a formula result, the "F2" fall-back of a big-amount factor, the default text)
// comes from that rule, so the forms follow it as below:
//   - "F", "N", "P", "C" and "E" with or without a precision: 15 (double) / 7 (float) significant
//     digits, then rounded half away from zero at the asked position: 2.675 "F2" is "2.68" (its
//     15-digit text is 2.67500000000000), 0.125 "F2" is "0.13", 2.5 "F0" is "3", 12345678f "F2"
//     is "12345680.00";
//   - custom formats ("0.00", "#,##0"): the same 15 / 7 digits, then that digit string rounded
//     half up: 2.675 "0.00" is "2.68";
//   - the default text and "G"/"G0": at most 15 / 7 significant digits of the exact binary value,
//     an exact tie rounded away from zero;
//   - "G" with a precision ("G4", "G5"): the exact binary value rounded to nearest, ties to even
//     (1234.5 "G4" is "1234"); no game text uses it;
//   - "R": the shortest text that reads back to the same value.
// Integers format their exact digits, rounding half up where a precision cuts them.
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
