/*
 * Does the arithmetic and display of amounts stored times 100, mixing big integers with floats.
 * Float factors go through their decimal text instead of their binary value, and the double
 * helpers go through a small decimal type built on GMP integers; both avoid binary rounding noise.
 * Division by 100 moves from the stored form to whole units, and multiplication by 100 moves back.
 * BigToString depends on a unit list installed beforehand by SetBigNumSymbol; that list and a
 * report-once flag are the only state kept between calls.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/numbers/BigNumExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/cs/NumberFormatter.h"
#include "engine/platform/Log.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

using engine::BigInteger;

// A C# decimal: a coefficient of at most 96 bits and a scale (decimal places) of 0 to 28.
struct CsDecimal {
    // Carries the sign; the value is coefficient / 10^scale, so 25 with scale 2 is 0.25.
    mpz_class coefficient;
    int scale = 0;
};

// 2^96 - 1, built once and compared against absolute values, since the sign is not part of the 96
// bits.
const mpz_class& MaxCoefficient() {
    static const mpz_class max = (mpz_class(1) << 96) - 1;
    return max;
}

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// value / 10^digits, rounded half to even as decimal arithmetic rounds.
mpz_class DropDigitsHalfEven(const mpz_class& value, int digits) {
    if (digits <= 0) return value;
    const mpz_class divisor = PowerOfTen(static_cast<unsigned long>(digits));
    mpz_class quotient;
    mpz_class remainder;
    // Truncates toward zero, so quotient and remainder keep the sign of value, and adding sign
    // below moves away from zero for negative values too.
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), value.get_mpz_t(), divisor.get_mpz_t());
    const int sign = mpz_sgn(value.get_mpz_t());
    const int half = cmp(mpz_class(abs(remainder) * 2), divisor);
    // Above half rounds away from zero; exactly half does so only from an odd quotient. Dropping
    // one digit turns 25 into 2, 35 into 4 and -35 into -4.
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) quotient += sign;
    return quotient;
}

// Brings a decimal into range by dropping decimal places; false when even the whole part is too large.
bool FitDecimal(CsDecimal& d) {
    // Start with the fewest digits that bring the scale down to 28, then drop one more per turn
    // until the coefficient fits.
    int drop = std::max(0, d.scale - 28);
    for (;;) {
        // Each try rounds the untouched coefficient again. Rounding an already rounded value could
        // turn a near-half into a half and change the last digit.
        mpz_class rounded = DropDigitsHalfEven(d.coefficient, drop);
        if (abs(rounded) <= MaxCoefficient()) {
            d.coefficient = std::move(rounded);
            d.scale -= drop;
            return true;
        }
        // Only decimal places may be dropped; going further would remove digits of the whole part.
        if (++drop > d.scale) return false;
    }
}

// Keeps the value and shortens its form: 2500 with scale 4 becomes 25 with scale 2. Smaller
// coefficients leave more room before a later product has to be rounded.
void StripTrailingZeros(CsDecimal& d) {
    while (d.scale > 0 && d.coefficient != 0 && mpz_divisible_ui_p(d.coefficient.get_mpz_t(), 10)) {
        d.coefficient /= 10;
        --d.scale;
    }
}

// C#'s (decimal)double: the double rounded to 15 significant digits; false where C# overflows.
bool DecimalFromDouble(double value, CsDecimal& out) {
    // Set first, so a zero input returns true with a valid 0.
    out = CsDecimal{};
    if (!std::isfinite(value)) return false;
    if (value == 0.0) return true;
    std::string text;
    // One digit before the point and 14 after it make the 15 significant digits.
    engine::cs::NumberFormatter::FormatDouble(value, "E14", text);
    const size_t e = text.find('E');
    if (e == std::string::npos) return false;
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    }
    // Reads the signed number after the "E".
    const int exponent = std::atoi(text.c_str() + e + 1);
    out.coefficient = mpz_class(digits);
    if (value < 0) out.coefficient = -out.coefficient;
    // The 15 digits read as an integer are the value times 10^(14 - exponent). For 0.25 they are
    // 250000000000000 with exponent -1, so the scale is 15, and stripping zeros leaves 25 with
    // scale 2.
    out.scale = 14 - exponent;
    // From 1e15 upward the scale would be negative, which the type doesn't allow, so the missing
    // zeros go into the coefficient.
    if (out.scale < 0) {
        out.coefficient *= PowerOfTen(static_cast<unsigned long>(-out.scale));
        out.scale = 0;
    }
    if (!FitDecimal(out)) return false;
    StripTrailingZeros(out);
    return true;
}

double DecimalToDouble(const CsDecimal& d) {
    // Parsing decimal text rounds once, to a nearby double; converting the coefficient first and
    // then dividing by a power of ten could round twice.
    const std::string text = d.coefficient.get_str() + "e-" + std::to_string(d.scale);
    return std::strtod(text.c_str(), nullptr);
}

// The factor's digits and decimal places as its default text writes them (two-decimal fixed
// point when that text uses an exponent).
BigInteger MultiplyByDecimalText(const BigInteger& amount, std::string text, int sign) {
    // The factor becomes an integer over a power of ten: "1.1" gives digits 11 and one place, so
    // an amount of 150 becomes 150 * 11 / 10 = 165.
    size_t places = 0;
    const size_t point = text.find('.');
    if (point != std::string::npos) places = text.size() - point - 1;
    std::string digits;
    for (char c : text) {
        // This also skips a minus sign, which is why the caller passes the sign separately.
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.empty() || sign == 0) return BigInteger();
    // Base 10: the digits of "0.25" are "025", which base 0 would read as octal.
    BigInteger product = amount * BigInteger(mpz_class(digits, 10)) * BigInteger(sign);
    // Dividing last means only one truncation, toward zero.
    return product / BigInteger(PowerOfTen(places));
}

// Clamps a float to the int64 range before the C#-style truncating cast.
int64_t TruncateToInt64(double value) {
    // The bound is 2^63, the first double past the range; casting it or anything larger is
    // undefined in C++. NaN fails both comparisons and would reach the cast, so callers must rule
    // it out first.
    if (value >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t TruncateToInt32(double value) {
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

void BigNumExtension::SetBigNumSymbol(const tsl::ordered_map<int32_t, std::string>& symbols) {
    symbols_.clear();
    for (const auto& [key, unit] : symbols) symbols_.push_back(unit);
    // A new list re-arms the missing-units report in BigToString, which shows again if the new
    // list is empty.
    reportedNoSymbols_ = false;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool times100) {
    if (text.empty()) return BigInteger();
    BigInteger value;
    if (!BigInteger::TryParse(text, value)) return BigInteger();
    return times100 ? value * 100 : value;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool cutFraction, bool times100) {
    if (cutFraction) {
        if (text.empty()) return BigInteger();
        // Without a point, find gives npos and the whole text stays. "12.5" becomes "12", while
        // ".5" becomes empty and so gives 0.
        text = text.substr(0, text.find('.'));
    }
    return GetPowByString(text, times100);
}

int32_t BigNumExtension::GetDigit(const BigInteger& amount) {
    // 150000 (1500.00) gives "1500" and so 3, the power of ten of the leading digit for a positive
    // amount.
    return static_cast<int32_t>((amount / 100).ToString().size()) - 1;
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& amount, float factor) {
    if (std::isnan(factor)) {
        CLog::Error("BigNumExtension.MulityWithFloat: the factor is NaN; the result is 0.");
        return BigInteger();
    }
    // Infinity has no digits to multiply by, so the largest finite value of the same sign stands
    // in for it.
    if (std::isinf(factor)) factor = std::copysign(std::numeric_limits<float>::max(), factor);
    const int sign = factor > 0 ? 1 : (factor < 0 ? -1 : 0);
    std::string text;
    engine::cs::NumberFormatter::FormatSingle(factor, "", text);
    // The digit collector would take the exponent's digits as part of the number. In the
    // two-decimal form a tiny factor such as 0.00001 reads "0.00", so the product is 0.
    if (text.find('E') != std::string::npos) {
        text.clear();
        engine::cs::NumberFormatter::FormatSingle(factor, "F2", text);
    }
    return MultiplyByDecimalText(amount, std::move(text), sign);
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& amount, double factor) {
    if (std::isnan(factor)) {
        CLog::Error("BigNumExtension.MulityWithFloat: the factor is NaN; the result is 0.");
        return BigInteger();
    }
    if (std::isinf(factor)) factor = std::copysign(std::numeric_limits<double>::max(), factor);
    const int sign = factor > 0 ? 1 : (factor < 0 ? -1 : 0);
    std::string text;
    // Same steps as the float overload, but the text comes from the double itself; narrowing to
    // float first would lose digits.
    engine::cs::NumberFormatter::FormatDouble(factor, "", text);
    if (text.find('E') != std::string::npos) {
        text.clear();
        engine::cs::NumberFormatter::FormatDouble(factor, "F2", text);
    }
    return MultiplyByDecimalText(amount, std::move(text), sign);
}

BigInteger BigNumExtension::MulityWithTest(const BigInteger& amount, float factor) {
    if (std::isnan(factor)) {
        CLog::Error("BigNumExtension.MulityWithTest: the factor is NaN; the result is 0.");
        return BigInteger();
    }
    const float scaled = factor * 10000000.0f;
    // Multiplies before dividing to keep precision: 150 times 1.1f is 150 * 11000000 / 10000000 =
    // 165.
    BigInteger result = amount * BigInteger(TruncateToInt64(scaled)) / 10000000;
    // This covers each zero result, including one from a zero amount or factor, so the method
    // never returns 0 except for NaN.
    return result.IsZero() ? BigInteger(1) : result;
}

float BigNumExtension::Division(const BigInteger& part, const BigInteger& whole) {
    if (part.IsZero() || whole.IsZero()) return 0.0f;
    // The ratio is worked out upside down, as whole over part in hundredths, then inverted at the
    // end: part 150 and whole 600 give 400, and 100 / 400 is 0.25.
    const BigInteger quotient = whole * 100 / part;
    const std::string text = quotient.ToString();
    const size_t digits = text.size() - (quotient.Sign() < 0 ? 1 : 0);
    // Beyond the three-point text form (a part over 100 times the whole, or a ratio so small the
    // quotient needs more than 7 digits) the form gives infinity or a wrong power of ten: take
    // the exact ratio instead.
    if (quotient.IsZero() || digits > 7) {
        return static_cast<float>(mpq_class(part.Raw(), whole.Raw()).get_d());
    }
    return 100.0f / std::strtof(text.c_str(), nullptr);
}

BigInteger BigNumExtension::Division(const BigInteger& amount, float divisor) {
    if (std::isnan(divisor)) {
        CLog::Error("BigNumExtension.Division: the divisor is NaN; the result is 0.");
        return BigInteger();
    }
    // The divisor counts in hundredths, cut not rounded: 2.5f becomes 250, and an amount of 1000
    // (10.00) gives 100000 / 250 = 400 (4.00).
    const int32_t hundredfold = TruncateToInt32(divisor * 100.0f);
    if (hundredfold == 0) {
        CLog::Error("BigNumExtension.Division: the divisor ", divisor,
                    " is 0 at two decimals; the result is 0.");
        return BigInteger();
    }
    return amount * 100 / BigInteger(hundredfold);
}

BigInteger BigNumExtension::Pow(const BigInteger& amount, float exponent) {
    // Written as a negated comparison so that NaN is caught as well.
    if (!(exponent >= 0.0f)) {
        CLog::Error("BigNumExtension.Pow: the exponent ", exponent, " is negative or NaN; the result is 0.");
        return BigInteger();
    }
    // The magnitude is raised and the amount's sign put back: a negative base has no real
    // fractional power, and its digit text would count the minus sign as a digit.
    const bool negative = amount.Sign() < 0;
    // Splits the whole units into m * 10^e, so the power is m^p * 10^(e * p) and the huge part
    // stays in integers. 200.00 squared: m is 2.00 and e is 2, giving 4 * 10^4, stored as 4000000.
    const BigInteger whole = BigInteger::Abs(amount) / 100;
    const std::string s = whole.ToString();
    const int64_t decimalExponent = static_cast<int64_t>(s.size()) - 1;
    std::string mantissaText;
    mantissaText += s[0];
    mantissaText += '.';
    mantissaText += s.size() > 1 ? s[1] : '0';
    mantissaText += s.size() > 2 ? s[2] : '0';
    const float mantissaBase = std::strtof(mantissaText.c_str(), nullptr);
    const float mantissa = static_cast<float>(std::pow(static_cast<double>(mantissaBase), static_cast<double>(exponent)));

    const double x = static_cast<double>(decimalExponent) * static_cast<double>(exponent);
    const double n = std::trunc(x);
    // Checked before the cast to int below, which is undefined for larger values.
    if (n > static_cast<double>(std::numeric_limits<int>::max())) {
        CLog::Error("BigNumExtension.Pow: ", s, " to the power ", exponent, " is too large; the result is 0.");
        return BigInteger();
    }
    // The integer power takes only whole exponents, so the rest of the exponent moves into the
    // float factor.
    const float fraction = static_cast<float>(x - n);
    const float tenToFraction = static_cast<float>(std::pow(10.0, static_cast<double>(fraction)));
    const float factor = mantissa * tenToFraction;
    // The product is truncated to whole units before the times 100, so the result has no decimals:
    // 1000.00 to the power 0.5 gives 31.00.
    BigInteger result = MulityWithFloat(BigInteger::Pow(BigInteger(10), static_cast<int>(n)), factor) * 100;
    return negative ? -result : result;
}

std::string BigNumExtension::BigToString(const BigInteger& amount) {
    if (amount.IsZero()) return "0";
    const bool negative = amount.Sign() < 0;
    const std::string sign = negative ? "-" : "";
    const BigInteger magnitude = BigInteger::Abs(amount);
    // Digits are laid out without the sign and the sign then takes one of the four characters,
    // so small and three-digit-group negative amounts keep their magnitude.
    if (magnitude < 100000) {
        const std::string s = magnitude.ToString();
        // At least three digits leave one before the point: 5 becomes "005" and then "0.05".
        const std::string padded = s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
        std::string text = sign + padded.substr(0, padded.size() - 2) + "." + padded.substr(padded.size() - 2);
        // The point counts as one of the four characters: 1234 shows "12.3", and 12345 becomes
        // "123.", whose bare point is removed next.
        text.resize(std::min<size_t>(text.size(), 4));
        const size_t point = text.find('.');
        // Decimals that are all zero go, point included: 100 shows "1", while 150 keeps "1.50".
        if (point != std::string::npos &&
            text.find_first_not_of('0', point + 1) == std::string::npos) {
            text.resize(point);
        }
        return text;
    }

    const std::string t = (magnitude / 100).ToString();
    const size_t n = t.size();
    // The number of complete thousands groups after the leading one to three digits. Four to six
    // digits give 1 and seven give 2; the correction keeps 165000 as 165 of the first unit.
    const size_t k = n / 3 - (n % 3 == 0 ? 1 : 0);
    if (symbols_.empty()) {
        if (!reportedNoSymbols_) {
            reportedNoSymbols_ = true;
            CLog::Error("BigNumExtension.BigToString: no unit list is installed (SetBigNumSymbol); "
                        "amounts of 1000 or more are shown whole, without a unit.");
        }
        return sign + t;
    }
    std::string text = sign + t.substr(0, n - 3 * k) + "." + t.substr(n - 3 * k);
    // At this size the text has at least five characters, so this only cuts. 1650.00 goes from
    // "1.650" to "1.65", and 165000.00 to "165." before the point is dropped.
    text.resize(4);
    if (text.back() == '.') text.pop_back();
    // k is at least 1 here, and the cap keeps the index inside the list when there are fewer units
    // than groups.
    const size_t unit = std::min(k, symbols_.size()) - 1;
    return text + symbols_[unit];
}

BigInteger BigNumExtension::OfflineGain(int64_t start, int64_t end, const BigInteger& perUnit,
                                        const std::vector<OfflineAdd>& windows) {
    const BigInteger base = BigInteger(end - start) * perUnit;
    BigInteger extra;
    for (const OfflineAdd& window : windows) {
        // Windows that don't touch the period are skipped before their order is checked, so a
        // reversed one outside it gives no warning.
        if (start >= window.endTime || window.starTime >= end) continue;
        if (window.starTime < window.endTime) {
            // Only the shared time counts. For 0 to 100 at 200 per second, a window from 50 to 150
            // with multiple 5000 adds 50 * 200 * 5000 / 10000 = 5000 to the base 20000.
            // Overlapping windows add up.
            const int64_t overlap = std::min(end, window.endTime) - std::max(start, window.starTime);
            extra += BigInteger(overlap) * perUnit * BigInteger(window.multiple);
        } else {
            // Written to the engine log directly, so it shows even with logging switched off.
            engine::Log::Warning("离线增量收益结束时间不能小于开始时间");
        }
    }
    // Scaling the sum once truncates once, not once per window.
    return base + extra / 10000;
}

double BigNumExtension::MultiplyFloat(double a, double b) {
    CsDecimal x;
    CsDecimal y;
    if (!DecimalFromDouble(a, x) || !DecimalFromDouble(b, y)) {
        CLog::Error("BigNumExtension.MultiplyFloat: ", a, " or ", b, " is not a decimal number; the result is 0.");
        return 0.0;
    }
    // Coefficients multiply and scales add: 0.1 * 3 is 1 * 3 with scale 1 + 0, which is 0.3. The
    // scale can pass 28 here, so the product must be fitted again.
    CsDecimal product{x.coefficient * y.coefficient, x.scale + y.scale};
    if (!FitDecimal(product)) {
        CLog::Error("BigNumExtension.MultiplyFloat: ", a, " * ", b, " is too large for a decimal; the result is 0.");
        return 0.0;
    }
    return DecimalToDouble(product);
}

double BigNumExtension::ReductDouble(double a, double b) {
    CsDecimal x;
    CsDecimal y;
    if (!DecimalFromDouble(a, x) || !DecimalFromDouble(b, y)) {
        CLog::Error("BigNumExtension.ReductDouble: ", a, " or ", b, " is not a decimal number; the result is 0.");
        return 0.0;
    }
    // Both sides need the same scale before subtracting: 1.5 - 0.25 becomes 150 - 25 = 125 with
    // scale 2, which is 1.25.
    const int scale = std::max(x.scale, y.scale);
    CsDecimal difference{x.coefficient * PowerOfTen(static_cast<unsigned long>(scale - x.scale)) -
                             y.coefficient * PowerOfTen(static_cast<unsigned long>(scale - y.scale)),
                         scale};
    if (!FitDecimal(difference)) {
        CLog::Error("BigNumExtension.ReductDouble: ", a, " - ", b, " is too large for a decimal; the result is 0.");
        return 0.0;
    }
    return DecimalToDouble(difference);
}

void BigNumExtension::ResetForTests() {
    symbols_.clear();
    reportedNoSymbols_ = false;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::BigNumExtension::ResetForTests)
