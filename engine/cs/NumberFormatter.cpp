/*
 * Turns integers and floating-point values into text under .NET-style standard and custom format
 * strings. Each public method passes its value to FormatFloating or FormatInteger, which parse the
 * format once, reduce the value to a NumberBuffer of decimal digits plus a scale, and pick a
 * writer by the specifier letter. Rounding works on that digit string and comes before the sign is
 * written, because a value that rounds to zero must lose its minus. The writers build a local
 * string that is appended to the caller's output only on success, so a rejected format leaves that
 * output as it was. No state is kept between calls.
 */
#include "engine/cs/NumberFormatter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::cs {
namespace {

// Invariant-culture symbols.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr std::string_view kCurrency = "\xC2\xA4";

// A decimal number as .NET keeps it while formatting: value = 0.digits x 10^scale.
// `digits` has no leading or trailing zeros; it is empty for zero (scale is then 0).
struct NumberBuffer {
    // ASCII digits, most significant first: 123.45 is "12345" with scale 3, and 0.00125 is "125"
    // with scale -2.
    std::string digits;
    int scale = 0;
    // May stay true for a zero (from -0.0 or after rounding), so code that writes a sign also
    // tests IsZero.
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
    // Reads past the end as '0', which restores trimmed zeros: 100 is stored as "1" with scale 3
    // and still prints three digits.
    char DigitAt(size_t i) const { return i < digits.size() ? digits[i] : '0'; }
};

// Restores the NumberBuffer invariant after digits were cut or parsed; the scale of a non-empty
// buffer stays, since trailing zeros carry no value in 0.digits form.
void TrimTrailingZeros(NumberBuffer& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

// Keeps `pos` digits, rounding half up on the digit string (.NET's RoundNumber).
void RoundNumber(NumberBuffer& n, int pos) {
    // Nothing lies beyond the cut, so the value is already exact at this position; an empty buffer
    // with `pos` 0 or more also leaves here.
    if (pos >= static_cast<int>(n.digits.size())) return;
    // A negative `pos` means the value is below a tenth of the last kept place, so it drops to
    // zero. With `pos` 0 the first digit decides: 0.7 at no decimals is "7" with scale 0 and
    // becomes "1" with scale 1.
    const bool up = pos >= 0 && n.digits[pos] >= '5';
    size_t i = static_cast<size_t>(std::max(pos, 0));
    n.digits.resize(i);
    if (up) {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        // The carry ran through every kept digit: 9.96 cut to two digits goes from "996", scale 1,
        // to "1", scale 2, which is 10.
        if (i == 0) {
            n.digits = "1";
            ++n.scale;
        } else {
            // The nines passed over became zeros, so they are dropped instead of stored; the digit
            // before them takes the carry and cannot overflow, as it is not a 9.
            n.digits.resize(i);
            ++n.digits[i - 1];
        }
    }
    TrimTrailingZeros(n);
}

// Reads what std::to_chars wrote ("123.450", "1.25e-07") into a buffer.
NumberBuffer ParseCharsOutput(std::string_view text, bool negative) {
    NumberBuffer n;
    n.negative = negative;
    // Position of the decimal point relative to the first stored digit; it goes negative for zeros
    // that follow the point.
    int intDigits = 0;
    bool seenPoint = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        // Leading zeros are not stored, but those after the point lower the scale: "0.00125" gives
        // -2 and digits "125".
        if (n.digits.empty() && c == '0') {
            if (seenPoint) --intDigits;
            continue;
        }
        n.digits.push_back(c);
        if (!seenPoint) ++intDigits;
    }
    int exponent = 0;
    if (i < text.size()) {
        const char* p = text.data() + i + 1;
        // std::from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand.
        if (*p == '+') ++p;
        std::from_chars(p, text.data() + text.size(), exponent);
    }
    // For "1.25e-07" this is 1 - 7 = -6, and 0.125 x 10^-6 is the same value.
    n.scale = intDigits + exponent;
    TrimTrailingZeros(n);
    return n;
}

// The buffer holds the 20 digits of the largest uint64_t; std::to_chars adds no terminator, so the
// length comes from the returned pointer.
NumberBuffer FromInteger(uint64_t magnitude, bool negative) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    return ParseCharsOutput(std::string_view(buf, end - buf), negative && magnitude != 0);
}

// True when a > 0 lies exactly halfway between two multiples of 10^j.
// With a = m * 2^e (m odd), 2a / 10^j is an odd integer only for e == j - 1 and 5^j dividing m.
bool IsExactTie(double a, int j) {
    // `a` is positive, so the sign bit is clear and the top bits are the biased exponent alone. A
    // zero would leave `m` at 0 and make the shift by its trailing zero count undefined.
    const uint64_t bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int e = -1074;
    // A biased exponent of 0 marks a subnormal, which has no implicit leading bit and keeps the
    // exponent -1074.
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    // 2.5 is 5 x 2^-1, so with j = 0 the exponent matches and it is a tie; 2.25 is 9 x 2^-2 and is
    // not.
    if (e != j - 1) return false;
    // For j <= 0 the powers of five end up in the numerator, so the exponent test alone decides.
    if (j <= 0) return true;
    // 5^23 exceeds 2^53, the bound on `m`, so no larger power can divide it; the limit also keeps
    // `pow5` within 64 bits.
    if (j > 22) return false;
    uint64_t pow5 = 1;
    for (int k = 0; k < j; ++k) pow5 *= 5;
    // 1250 rounded to hundreds (j = 2) is 625 x 2^1, and 625 is divisible by 25, so it is a tie.
    return m % pow5 == 0;
}

// Chooses what a digit count refers to: places after the decimal point, or digits counted from the
// first non-zero one.
enum class Cut { Fixed, Significant };

// Digits of a finite double rounded at `count` decimals (Fixed) or `count` >= 1 significant digits,
// from the exact binary value; ties go to even unless `tiesAway`.
NumberBuffer FromDouble(double v, Cut cut, int count, bool tiesAway) {
    const bool negative = std::signbit(v);
    const double a = std::fabs(v);
    // Zero leaves early because IsExactTie needs a positive value; the sign is kept and suppressed
    // later when writing.
    if (a == 0) return NumberBuffer{{}, 0, negative};
    char buf[512];
    const auto fmt = cut == Cut::Fixed ? std::chars_format::fixed : std::chars_format::scientific;
    auto write = [&](int precision) {
        const auto end = std::to_chars(buf, buf + sizeof buf, a, fmt, precision).ptr;
        return ParseCharsOutput(std::string_view(buf, end - buf), negative);
    };
    // Scientific notation puts one digit before the point, so `count` significant digits need a
    // precision of `count` - 1.
    const int precision = cut == Cut::Fixed ? count : count - 1;
    NumberBuffer n = write(precision);
    if (!tiesAway) return n;
    // A tie rounded up already changed the leading exponent, so checking against the result is safe.
    const int unit = cut == Cut::Fixed ? -count : (n.IsZero() ? 0 : n.scale - 1) - (count - 1);
    if (!IsExactTie(a, unit)) return n;
    // The exact value ends one digit further, on a 5: take it and round half up.
    n = write(precision + 1);
    // 1234566.5f at 7 digits first comes out as 1234566 (tie to even); the retry reads "12345665"
    // and RoundNumber turns it into 1234567.
    RoundNumber(n, cut == Cut::Fixed ? n.scale + count : count);
    return n;
}

// Digits the way the older runtime the games were written for formats "F", "N", "P", "C" and "E":
// first 15 significant digits (7 for a float), then rounded half away from zero at the asked
// position. So 2.675 gives "2.68" at F2 and 2.5 gives "3" at F0.
NumberBuffer LegacyDigits(double v, bool isSingle, Cut cut, int count) {
    // Converting through the short digit string is what makes 2.675 round up: its binary value
    // lies just below the tie, but 15 digits read exactly 2.675.
    NumberBuffer n = FromDouble(v, Cut::Significant, isSingle ? 7 : 15, false);
    if (n.IsZero()) return n;
    // Turns a count of decimals into an index in the digit string: 2.675 has scale 1, so two
    // decimals keep 3 digits.
    const int keep = cut == Cut::Fixed ? n.scale + count : count;
    // Every digit lies more than one place below the last kept decimal. The old scale stays here;
    // AppendStandard then calls RoundNumber with a negative position too, which resets it to 0.
    if (keep < 0) {
        n.digits.clear();
        return n;
    }
    RoundNumber(n, keep);
    return n;
}

// A float must go through the float overload: widened to double, 0.1f would need the digits
// 0.10000000149011612 to read back.
NumberBuffer ShortestDigits(double v, bool isSingle) {
    char buf[64];
    const double a = std::fabs(v);
    const auto end =
        isSingle
            ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(a), std::chars_format::scientific).ptr
            : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr;
    return ParseCharsOutput(std::string_view(buf, end - buf), std::signbit(v));
}

// Pads with zeros up to `minDigits` but never cuts: -7 with three digits gives "E-007", and 5 with
// one digit and no plus sign gives "E5".
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (positiveSign) {
        out.push_back('+');
    }
    char buf[12];
    const auto end = std::to_chars(buf, buf + sizeof buf, exponent).ptr;
    const int len = static_cast<int>(end - buf);
    out.append(static_cast<size_t>(std::max(0, minDigits - len)), '0');
    out.append(buf, end);
}

// Must run after rounding, so that -0.001 at two decimals is already zero and gets no minus sign.
void AppendSign(std::string& out, const NumberBuffer& n) {
    if (n.negative && !n.IsZero()) out.push_back('-');
}

// "ddd.ddd", optionally with "," every three integer digits.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool grouping) {
    size_t idx = 0;
    const int digPos = n.scale;
    if (digPos > 0) {
        for (int left = digPos; left > 0; --left) {
            out.push_back(n.DigitAt(idx++));
            // `left` - 1 digits are still to come; 1234567 gets commas with 6 and 3 left, and none
            // after the last digit.
            if (grouping && left > 1 && (left - 1) % 3 == 0) out.push_back(',');
        }
    } else {
        out.push_back('0');
    }
    if (decimals <= 0) return;
    out.push_back('.');
    // A negative scale means zeros between the point and the first digit: 0.00125 has scale -2 and
    // gets two, then "125". The min keeps them within the requested decimals.
    const int zeros = digPos < 0 ? std::min(-digPos, decimals) : 0;
    out.append(static_cast<size_t>(zeros), '0');
    for (int k = zeros; k < decimals; ++k) out.push_back(n.DigitAt(idx++));
}

// "d.dddE+ddd": .NET's "E" format always writes at least three exponent digits.
void AppendScientific(std::string& out, const NumberBuffer& n, int digits, char expChar) {
    out.push_back(n.DigitAt(0));
    if (digits > 1) {
        out.push_back('.');
        for (int k = 1; k < digits; ++k) out.push_back(n.DigitAt(k));
    }
    // The buffer reads as 0.ddd, while the text shows d.dd, hence the exponent is one less than
    // the scale; zero is written with exponent 0.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

// "G": fixed notation for exponents in (-5, maxDigits), else "d.ddE+dd"; no trailing zeros.
void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and becomes "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t idx = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out.push_back(n.DigitAt(idx++));
    } else {
        out.push_back('0');
    }
    // Digits left after the integer part are the fraction; a whole number such as 100 has none and
    // gets no point.
    if (idx < n.digits.size() || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        out.append(n.digits, std::min(idx, n.digits.size()));
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// The letter keeps its case, because that picks 'e' or 'E' and the case of hex digits; a precision
// of -1 means none was given, which differs from 0 for most letters.
struct Specifier {
    char letter = 0;  // 0 for a custom format
    int precision = -1;
};

// A standard format is one letter and at most two digits; anything else is custom.
Specifier ParseSpecifier(std::string_view format) {
    if (format.empty()) return {'G', -1};
    const char c = format[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Formats longer than three characters are custom, so precision never exceeds 99; "F123" is
    // read as a custom format.
    if (!letter || format.size() > 3) return {};
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return {};
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    return {c, precision};
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// "F", "N", "C", "P" and "E" on a buffer that is already rounded (or is exact and gets rounded here).
bool AppendStandard(std::string& out, NumberBuffer n, char letter, int precision) {
    const char expChar = letter >= 'a' ? 'e' : 'E';
    switch (Upper(letter)) {
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            // scale + decimals is the number of digits up to the last decimal place. Digits from
            // LegacyDigits were already cut there, so this changes nothing for them.
            RoundNumber(n, n.scale + decimals);
            AppendSign(out, n);
            AppendFixed(out, n, decimals, Upper(letter) == 'N');
            return true;
        }
        case 'C': {
            const int decimals = precision < 0 ? 2 : precision;
            RoundNumber(n, n.scale + decimals);
            // Negative amounts are shown in parentheses instead of with a minus, again only if
            // something is left after rounding.
            const bool negative = n.negative && !n.IsZero();
            if (negative) out.push_back('(');
            out.append(kCurrency);
            AppendFixed(out, n, decimals, true);
            if (negative) out.push_back(')');
            return true;
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            // Multiplies by 100 without touching the digits; zero is skipped to keep its scale at
            // 0. 0.1234 at one decimal becomes "12.3 %".
            if (!n.IsZero()) n.scale += 2;
            RoundNumber(n, n.scale + decimals);
            AppendSign(out, n);
            AppendFixed(out, n, decimals, true);
            out.append(" %");
            return true;
        }
        case 'E': {
            const int digits = (precision < 0 ? 6 : precision) + 1;
            // If the carry lengthens the number, RoundNumber raises the scale and so the exponent:
            // 9.996 at two decimals prints as 1.00E+001.
            RoundNumber(n, digits);
            AppendSign(out, n);
            AppendScientific(out, n, digits, expChar);
            return true;
        }
        default:
            return false;
    }
}

// `text` runs from the section's start to the end of the whole format, so readers must stop at an
// unquoted ';'. `index` is the section really used, which decides whether a minus sign is added.
struct Section {
    std::string_view text;
    int index = 0;
};

// Section `wanted` (0 positive, 1 negative, 2 zero) of "pos;neg;zero", or the first when it is absent or
// empty.
Section FindSection(std::string_view format, int wanted) {
    if (wanted == 0) return {format, 0};
    size_t i = 0;
    int section = 0;
    while (i < format.size()) {
        const char c = format[i++];
        // Semicolons inside quotes or after a backslash are literal text and must not count as
        // separators.
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i++] != c) {
            }
        } else if (c == '\\') {
            if (i < format.size()) ++i;
        } else if (c == ';') {
            if (++section == wanted) {
                if (i < format.size() && format[i] != ';') return {format.substr(i), wanted};
                break;
            }
        }
    }
    return {format, 0};
}

// `i` is the position after the 'E'. An 'E' without a zero, or a sign and a zero, after it is
// plain text.
bool IsExponentStart(std::string_view s, size_t i) {
    return (i < s.size() && s[i] == '0') ||
           (i + 1 < s.size() && (s[i] == '+' || s[i] == '-') && s[i + 1] == '0');
}

// Custom numeric format, following .NET's NumberToStringFormat.
void AppendCustom(std::string& out, NumberBuffer n, std::string_view format) {
    // Works in two passes: the first counts placeholders, commas and scaling in the chosen section
    // and rounds the number; the second walks the same text and writes digits into the
    // placeholders.
    constexpr int kNone = std::numeric_limits<int>::max();
    Section section = FindSection(format, n.IsZero() ? 2 : (n.negative ? 1 : 0));
    int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust;
    bool thousandSeps, scientific;
    std::string_view text;
    // Runs a second time at most: it repeats only when rounding reached zero, and a zero value
    // skips the block that could repeat it.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = kNone;
        lastDigit = 0;
        scaleAdjust = 0;
        thousandSeps = false;
        scientific = false;
        int thousandPos = -1, thousandCount = 0;
        size_t i = 0;
        const std::string_view s = section.text;
        for (; i < s.size() && s[i] != ';'; ++i) {
            const char c = s[i];
            switch (c) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // `firstDigit` counts the placeholders before the first '0' and `lastDigit`
                    // those up to and including the last one; both become distances from the point
                    // after the loop.
                    if (firstDigit == kNone) firstDigit = digitCount;
                    lastDigit = ++digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas count only after a placeholder and before the point. Adjacent commas
                    // add up; a comma at a new position proves the earlier one stood between
                    // digits and so means grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i + 1 < s.size() && s[++i] != c) {
                    }
                    break;
                case '\\':
                    if (i + 1 < s.size()) ++i;
                    break;
                case 'E':
                case 'e':
                    if (IsExponentStart(s, i + 1)) {
                        // The exponent's sign and zeros are consumed here, so that they are not
                        // counted as digit placeholders.
                        if (s[i + 1] != '0') ++i;
                        while (i + 1 < s.size() && s[i + 1] == '0') ++i;
                        scientific = true;
                    }
                    break;
                default:
                    if (s.substr(i, kPerMille.size()) == kPerMille) {
                        scaleAdjust += 3;
                        i += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        text = s.substr(0, i);
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point each divide by 1000: "0,," shows 5000000 as "5".
            // Elsewhere, as in "#,##0", they switch on grouping.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.IsZero()) {
            // Scaling comes before rounding, so that the cut falls on the last place shown, for
            // example after the percent shift.
            n.scale += scaleAdjust;
            RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.IsZero()) {
                // A value that rounds away takes the zero section: -0.001 in "0.00;(0.00)" has no
                // third section, so it falls back to the first and gives "0.00" without
                // parentheses.
                const Section zero = FindSection(format, 2);
                if (zero.index != section.index) {
                    section = zero;
                    continue;
                }
            }
        }
        break;
    }

    // From here, `firstDigit` is the least number of integer digits and `lastDigit` is minus the
    // least number of decimals: "0.0#" gives 1 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // `digPos` counts down through the integer places, reaches 0 at the decimal point and is
    // negative beyond the first decimal.
    int digPos = scientific ? decimalPos : std::max(n.scale, decimalPos);
    // Positive when the number has more integer digits than placeholders, negative when leading
    // placeholders have no digit of their own: 5 in "000" gives -2.
    int adjust = scientific ? 0 : n.scale - decimalPos;
    size_t idx = 0;
    auto groupAfter = [&] {
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
    };
    // The sign is added only with the first section; a separate negative section supplies its own
    // marking.
    if (n.negative && section.index == 0 && !n.IsZero()) out.push_back('-');
    bool decimalWritten = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The point counts as a trigger too, since a format such as ".00" has no integer
        // placeholder, yet 12.5 must still show its "12".
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // More integer digits than placeholders: all of them go where the first placeholder is.
            for (; adjust > 0; --adjust, --digPos) {
                out.push_back(n.DigitAt(idx++));
                groupAfter();
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char d = 0;
                // No digit of the number belongs here yet: '0' places and any decimals give a
                // zero, other '#' places nothing. 0.005 in "0.000" gets its leading zeros this
                // way.
                if (adjust < 0) {
                    ++adjust;
                    if (digPos <= firstDigit) d = '0';
                } else if (idx < n.digits.size()) {
                    d = n.digits[idx++];
                } else if (digPos > lastDigit) {
                    d = '0';
                }
                if (d != 0) {
                    out.push_back(d);
                    groupAfter();
                }
                --digPos;
                break;
            }
            case '.':
                // Only the first point that falls between integer and decimal places is written.
                if (digPos != 0 || decimalWritten) break;
                // The point needs a required decimal or a remaining digit after it, so 5 in "0.##"
                // gives "5" and not "5.".
                if (lastDigit < 0 || (decimalPos < digitCount && idx < n.digits.size())) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i + 1 < text.size() && text[++i] != c) out.push_back(text[i]);
                break;
            case '\\':
                if (i + 1 < text.size()) out.push_back(text[++i]);
                break;
            case 'E':
            case 'e':
                if (scientific && IsExponentStart(text, i + 1)) {
                    const bool positiveSign = text[i + 1] == '+';
                    if (text[i + 1] != '0') ++i;
                    int minDigits = 0;
                    while (i + 1 < text.size() && text[i + 1] == '0') {
                        ++i;
                        ++minDigits;
                    }
                    // The exponent allows for the integer placeholders: 12345 is 1.2E+04 in
                    // "0.0E+00", but 12.3E+3 in "00.0E+0".
                    AppendExponent(out, n.IsZero() ? 0 : n.scale - decimalPos, c, std::min(minDigits, 10),
                                   positiveSign);
                    // Only the first exponent shows the value; later ones are copied as text by
                    // the branch below.
                    scientific = false;
                } else {
                    out.push_back(c);
                    if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-'))
                        out.push_back(text[++i]);
                    while (i + 1 < text.size() && text[i + 1] == '0') out.push_back(text[++i]);
                }
                break;
            default:
                out.push_back(c);
                break;
        }
    }
}

bool FormatFloating(double v, bool isSingle, std::string_view format, std::string& out) {
    const Specifier specifier = ParseSpecifier(format);
    const char letter = Upper(specifier.letter);
    const bool known = letter == 0 || letter == 'G' || letter == 'R' || letter == 'F' || letter == 'N' ||
                       letter == 'E' || letter == 'P' || letter == 'C';
    // The specifier is checked before NaN and infinity, so an unsupported letter such as 'D' fails
    // for every value.
    if (!known) return false;
    if (std::isnan(v)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(v)) {
        out.append(v < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    // The digits kept by default, which are also the first cut of the custom and fixed-style
    // forms.
    const int defaultDigits = isSingle ? 7 : 15;
    const char expChar = specifier.letter >= 'a' ? 'e' : 'E';
    std::string text;
    switch (letter) {
        case 0:
            AppendCustom(text, FromDouble(v, Cut::Significant, defaultDigits, false), format);
            break;
        case 'R': {
            const NumberBuffer n = ShortestDigits(v, isSingle);
            AppendSign(text, n);
            // The limit grows with the digit count, so a 16-digit whole number stays in fixed
            // notation, while 1e15, a single digit with scale 16, becomes "1E+15".
            AppendGeneral(text, n, std::max(static_cast<int>(n.digits.size()), defaultDigits), expChar);
            break;
        }
        case 'G': {
            // "G0" counts as "G" without a precision and shares its rounding of ties away from
            // zero.
            const bool byDefault = specifier.precision <= 0;
            const int digits = byDefault ? defaultDigits : specifier.precision;
            const NumberBuffer n = FromDouble(v, Cut::Significant, digits, byDefault);
            AppendSign(text, n);
            AppendGeneral(text, n, digits, expChar);
            break;
        }
        case 'E':
            AppendStandard(text,
                           LegacyDigits(v, isSingle, Cut::Significant,
                                        (specifier.precision < 0 ? 6 : specifier.precision) + 1),
                           specifier.letter, specifier.precision);
            break;
        default: {
            const int decimals =
                (specifier.precision < 0 ? 2 : specifier.precision) + (letter == 'P' ? 2 : 0);
            AppendStandard(text, LegacyDigits(v, isSingle, Cut::Fixed, decimals), specifier.letter,
                           specifier.precision);
            break;
        }
    }
    out.append(text);
    return true;
}

// `magnitude` is the absolute value, with the sign passed apart, so one path serves signed and
// unsigned types; `bits` matters only for hexadecimal.
bool FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format, std::string& out) {
    const Specifier specifier = ParseSpecifier(format);
    NumberBuffer n = FromInteger(magnitude, negative);
    std::string text;
    switch (Upper(specifier.letter)) {
        case 0:
            AppendCustom(text, n, format);
            break;
        case 'G': {
            const int digits =
                specifier.precision > 0 ? specifier.precision : static_cast<int>(n.digits.size());
            RoundNumber(n, digits);
            AppendSign(text, n);
            if (specifier.precision > 0) {
                AppendGeneral(text, n, digits, specifier.letter == 'g' ? 'e' : 'E');
            } else {
                // Uses fixed notation because the trimmed digit count is no width: 100 is stored
                // as one digit with scale 3, which AppendGeneral would write as "1E+02".
                AppendFixed(text, n, 0, false);
            }
            break;
        }
        case 'D': {
            // The sign goes before the padding and does not count towards the precision, so -5 at
            // "D3" is "-005".
            AppendSign(text, n);
            std::string digits;
            AppendFixed(digits, n, 0, false);
            text.append(
                static_cast<size_t>(std::max(0, specifier.precision - static_cast<int>(digits.size()))), '0');
            text.append(digits);
            break;
        }
        case 'X': {
            // Rebuilds the two's complement in 64 bits and then masks it to the type's width: -1
            // as int32_t gives FFFFFFFF. A 64-bit value skips the mask, as shifting by 64 is
            // undefined.
            uint64_t raw = negative ? ~magnitude + 1 : magnitude;
            if (bits < 64) raw &= (uint64_t{1} << bits) - 1;
            char buf[17];
            const auto end = std::to_chars(buf, buf + sizeof buf, raw, 16).ptr;
            const int len = static_cast<int>(end - buf);
            text.append(static_cast<size_t>(std::max(0, specifier.precision - len)), '0');
            // std::to_chars writes lowercase hex digits, so only "X" needs them raised.
            for (const char* p = buf; p != end; ++p) text.push_back(specifier.letter == 'X' ? Upper(*p) : *p);
            break;
        }
        default:
            // Letters that AppendStandard does not know, "R" among them, fail here before anything
            // reaches `out`.
            if (!AppendStandard(text, n, specifier.letter, specifier.precision)) return false;
            break;
    }
    out.append(text);
    return true;
}

// Negates in unsigned arithmetic, so the smallest int64_t gives 2^63, where a signed negation
// would overflow.
uint64_t Magnitude(int64_t v) {
    return v < 0 ? ~static_cast<uint64_t>(v) + 1 : static_cast<uint64_t>(v);
}

}  // namespace

bool NumberFormatter::FormatDouble(double value, std::string_view format, std::string& out) {
    return FormatFloating(value, false, format, out);
}

bool NumberFormatter::FormatSingle(float value, std::string_view format, std::string& out) {
    // Widening a float to double is exact; the flag keeps the 7-digit limit and float round-trip
    // rules.
    return FormatFloating(value, true, format, out);
}

bool NumberFormatter::FormatInt32(int32_t value, std::string_view format, std::string& out) {
    // The int32_t widens to int64_t first, so its smallest value also has a magnitude; the width
    // of 32 limits the hex form to eight digits.
    return FormatInteger(Magnitude(value), value < 0, 32, format, out);
}

bool NumberFormatter::FormatInt64(int64_t value, std::string_view format, std::string& out) {
    return FormatInteger(Magnitude(value), value < 0, 64, format, out);
}

bool NumberFormatter::FormatUInt64(uint64_t value, std::string_view format, std::string& out) {
    return FormatInteger(value, false, 64, format, out);
}

}  // namespace engine::cs
