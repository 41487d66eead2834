#pragma once
// Invariant-culture parsing with .NET's rules. White space around the text is allowed, and a leading
// '+' or '-'; integers take decimal digits only (no hex, no thousands separators, no decimal point);
// floating-point text may have ',' thousands separators before the point, a fraction and an exponent,
// or be "Infinity" / "-Infinity" / "NaN" (any case). Overflow fails; underflow reads as 0.
// On failure the out value is set to 0 (false for bool), as TryParse does.
//   TryParseInt(" -42 ", v) -> true, 42 negated;  TryParseInt("4.0", v) -> false, v == 0
#include <cstdint>
#include <string_view>

namespace engine::cs {

bool TryParseInt(std::string_view text, int32_t& result);
bool TryParseLong(std::string_view text, int64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
// "true" / "false" in any case, white space and trailing NULs trimmed.
bool TryParseBool(std::string_view text, bool& result);

// The parsed value, or 0 / false where TryParse fails.
int32_t ToInt(std::string_view text);
int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
bool ToBool(std::string_view text);

// Convert.ToInt32(string) / ToInt64 / ToSingle / ToDouble: where .NET throws FormatException or
// OverflowException (empty text included), these return 0 with `ok` false.
int32_t ConvertToInt32(std::string_view text, bool& ok);
int64_t ConvertToInt64(std::string_view text, bool& ok);
float ConvertToSingle(std::string_view text, bool& ok);
double ConvertToDouble(std::string_view text, bool& ok);

}  // namespace engine::cs
