/*
 * Reads numbers and booleans from text and reports failure through a return value or flag, not an
 * exception. One template serves both integer widths and another both floating-point widths; each
 * writes 0 to the result before it can fail. The TryParse functions choose the width, and the To
 * and Convert functions sit on top of them. That early write is what lets the To functions return
 * their variable without looking at the outcome.
 */
#include "engine/cs/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine::cs {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// .NET allows white space on both sides and NULs at the end.
std::string_view TrimNumber(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// Only `a` is folded to lower case, so `b` has to be given in lower case or it can never match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

// Leading sign; true for '-'.
bool TakeSign(std::string_view& s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        const bool negative = s[0] == '-';
        s.remove_prefix(1);
        return negative;
    }
    return false;
}

template <class Int>
bool ParseInteger(std::string_view text, Int& result) {
    result = 0;
    std::string_view s = TrimNumber(text);
    const bool negative = TakeSign(s);
    if (s.empty()) return false;
    using U = std::make_unsigned_t<Int>;
    // A negative number may reach one further: for int32_t the limit is 2147483648 after '-' and
    // 2147483647 otherwise.
    const U limit = negative ? U(std::numeric_limits<Int>::max()) + 1 : U(std::numeric_limits<Int>::max());
    U value = 0;
    for (const char c : s) {
        if (!IsDigit(c)) return false;
        const U digit = static_cast<U>(c - '0');
        // Tested before the multiplication so that the value cannot wrap. With limit 2147483647
        // and value 214748364, digit 7 gives 2147483640 / 10 = 214748364 and passes, while digit 8
        // gives 214748363 and fails.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    // Two's complement: the negated magnitude of MinValue is MinValue itself.
    result = negative ? static_cast<Int>(U(0) - value) : static_cast<Int>(value);
    return true;
}

// NumberStyles.Float | AllowThousands, as double.Parse and float.Parse use by default.
template <class Float>
bool ParseFloating(std::string_view text, Float& result) {
    result = 0;
    std::string_view s = TrimNumber(text);
    // The sign is skipped for the comparison only; `s` keeps it, because its first character picks
    // the sign of the infinity below.
    const std::string_view noSign = s.empty() || (s[0] != '-' && s[0] != '+') ? s : s.substr(1);
    if (EqualsIgnoreCase(noSign, "infinity") || EqualsIgnoreCase(noSign, "\xE2\x88\x9E")) {
        result =
            s[0] == '-' ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(s, "nan")) {
        result = std::numeric_limits<Float>::quiet_NaN();
        return true;
    }
    const bool negative = TakeSign(s);
    std::string clean;
    size_t i = 0;
    bool digits = false, point = false;
    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    int64_t leadExp = 0;
    bool significant = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            digits = true;
            if (c != '0' && !significant) significant = true;
            // Before the point, each digit from the first non-zero one on raises the exponent;
            // after it, each zero ahead of the first non-zero digit lowers it. "123.4" ends at 3
            // and "0.005" at -2, so leadExp - 1 is the power of ten of the leading digit: 2 and
            // -3.
            if (!point && significant) ++leadExp;
            if (point && !significant) --leadExp;
            clean.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            clean.push_back('.');
        } else if (c == ',' && digits && !point) {
            continue;
        } else {
            break;
        }
    }
    if (!digits) return false;
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        const bool negExp = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        // An 'e' without digits leaves `i` where it is, so the end check below rejects text such
        // as "1e+".
        if (j < s.size() && IsDigit(s[j])) {
            clean.push_back('e');
            if (negExp) clean.push_back('-');
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                clean.push_back(s[j]);
                // Growth stops at six digits so that a very long exponent cannot overflow;
                // from_chars still gets all the digits from `clean`.
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            }
            if (negExp) exponent = -exponent;
            i = j;
        }
    }
    if (i != s.size()) return false;
    Float value = 0;
    const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars gives the same error for too large and too small. "1e400" yields 1 - 1 + 400
        // >= 0 and fails as overflow; "1e-400" yields -400 and is read as 0.
        if (significant && leadExp - 1 + exponent >= 0) return false;
        value = 0;
    } else if (ec != std::errc() || end != clean.data() + clean.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

template <class T, class Parser>
T Convert(std::string_view text, bool& ok, Parser parse) {
    T value{};
    ok = parse(text, value);
    return value;
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& result) {
    return ParseInteger(text, result);
}
bool TryParseLong(std::string_view text, int64_t& result) {
    return ParseInteger(text, result);
}
bool TryParseFloat(std::string_view text, float& result) {
    return ParseFloating(text, result);
}
bool TryParseDouble(std::string_view text, double& result) {
    return ParseFloating(text, result);
}

bool TryParseBool(std::string_view text, bool& result) {
    std::string_view s = text;
    while (!s.empty() && (IsWhite(s.front()) || s.front() == '\0')) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    result = EqualsIgnoreCase(s, "true");
    // Other text leaves `result` false as well, so only the return value tells it from a parsed
    // "false".
    return result || EqualsIgnoreCase(s, "false");
}

int32_t ToInt(std::string_view text) {
    // Needs no initial value: ParseInteger stores 0 before its first check.
    int32_t v;
    TryParseInt(text, v);
    return v;
}

int64_t ToLong(std::string_view text) {
    int64_t v;
    TryParseLong(text, v);
    return v;
}

float ToFloat(std::string_view text) {
    float v;
    TryParseFloat(text, v);
    return v;
}

double ToDouble(std::string_view text) {
    double v;
    TryParseDouble(text, v);
    return v;
}

bool ToBool(std::string_view text) {
    bool v;
    TryParseBool(text, v);
    return v;
}

int32_t ConvertToInt32(std::string_view text, bool& ok) {
    return Convert<int32_t>(text, ok, TryParseInt);
}
int64_t ConvertToInt64(std::string_view text, bool& ok) {
    return Convert<int64_t>(text, ok, TryParseLong);
}
float ConvertToSingle(std::string_view text, bool& ok) {
    return Convert<float>(text, ok, TryParseFloat);
}
double ConvertToDouble(std::string_view text, bool& ok) {
    return Convert<double>(text, ok, TryParseDouble);
}

}  // namespace engine::cs
