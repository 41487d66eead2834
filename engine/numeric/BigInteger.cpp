/*
 * Wraps GMP integers with conversions, parsing, division, powers, logarithms and hashing that give
 * defined results where GMP would stop the program or lose information. Division by zero gives
 * zero, conversion to int64 clamps, and failed parsing yields zero. Division truncates toward zero
 * throughout, so quotient and remainder agree between DivRem and the operators.
 */
#include "engine/numeric/BigInteger.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

// mpz's *_si / *_ui entry points take long; the 64-bit paths below rely on it being 64 bits.
static_assert(sizeof(long) == sizeof(int64_t) && sizeof(unsigned long) == sizeof(uint64_t));

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

BigInteger::BigInteger(double value) {
    // GMP cannot take NaN or an infinity, so those skip the call. -2.9 becomes -2.
    if (std::isfinite(value)) {
        // mpz_set_d truncates toward zero, as .NET's explicit conversion does.
        mpz_set_d(value_.get_mpz_t(), value);
    }
}

void BigInteger::SetInt64(int64_t value) {
    mpz_set_si(value_.get_mpz_t(), static_cast<long>(value));
}

void BigInteger::SetUInt64(uint64_t value) {
    mpz_set_ui(value_.get_mpz_t(), static_cast<unsigned long>(value));
}

// Only the sign of the result has a meaning, not its size.
int BigInteger::CompareTo(int64_t other) const {
    return mpz_cmp_si(value_.get_mpz_t(), static_cast<long>(other));
}

int BigInteger::CompareTo(uint64_t other) const {
    return mpz_cmp_ui(value_.get_mpz_t(), static_cast<unsigned long>(other));
}

// Accepts blanks around the number and one sign directly before the digits: " -42 " gives -42,
// while "", "+", "- 5" and "1 000" fail and leave zero in out.
bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
    out = BigInteger();
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) return false;
    // Needed because mpz_set_str skips white space inside a number and takes a minus sign of its
    // own, so "1 000" or "--5" would otherwise pass.
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    // GMP needs a terminated string, which a view does not promise.
    std::string digits(text.substr(begin, end - begin));
    if (mpz_set_str(out.value_.get_mpz_t(), digits.c_str(), 10) != 0) {
        out = BigInteger();
        return false;
    }
    if (negative) mpz_neg(out.value_.get_mpz_t(), out.value_.get_mpz_t());
    return true;
}

// Gives zero for text that is not a number; TryParse tells that apart from a real "0".
BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger result;
    TryParse(text, result);
    return result;
}

std::string BigInteger::ToString() const {
    return value_.get_str(10);
}

double BigInteger::ToDouble() const {
    const mpz_srcptr raw = value_.get_mpz_t();
    const size_t bits = mpz_sizeinbase(raw, 2);
    if (bits <= 64) {
        mpz_class magnitude = abs(value_);
        const double d = static_cast<double>(static_cast<uint64_t>(mpz_get_ui(magnitude.get_mpz_t())));
        return Sign() < 0 ? -d : d;
    }
    // Keep the top 64 bits plus a sticky bit for everything below, so the single
    // uint64 -> double conversion rounds to nearest-even exactly once.
    const mp_bitcnt_t shift = bits - 64;
    mpz_class magnitude = abs(value_);
    mpz_class top;
    mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), shift);
    uint64_t head = mpz_get_ui(top.get_mpz_t());
    // The lowest set bit lies below the cut when something nonzero was dropped. For 2^64 + 2^11 +
    // 1 the head alone, 2^63 + 2^10, is an exact tie and would round down; with the sticky bit it
    // rounds up, giving 2^64 + 2^12.
    if (mpz_scan1(magnitude.get_mpz_t(), 0) < shift) head |= 1;
    // Guards the cast to int below; a value this large is far outside the range of a double.
    if (shift > static_cast<mp_bitcnt_t>(std::numeric_limits<int>::max())) {
        return Sign() < 0 ? -HUGE_VAL : HUGE_VAL;
    }
    const double d = std::ldexp(static_cast<double>(head), static_cast<int>(shift));
    return Sign() < 0 ? -d : d;
}

int64_t BigInteger::ToInt64() const {
    int64_t out = 0;
    ToInt64(out);
    return out;
}

bool BigInteger::ToInt64(int64_t& out) const {
    if (FitsInt64()) {
        out = mpz_get_si(value_.get_mpz_t());
        return true;
    }
    // Clamps to the nearer limit: 2^70 gives the largest int64 and false.
    out = Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return false;
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    return BigInteger(mpz_class(abs(value.value_)));
}

BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    // A negative exponent gives zero for every base, even 1. Without this check the cast would
    // turn it into an enormous power.
    if (exponent < 0) return BigInteger();
    BigInteger result;
    mpz_pow_ui(result.value_.get_mpz_t(), value.value_.get_mpz_t(), static_cast<unsigned long>(exponent));
    return result;
}

// The remainder takes the sign of the dividend: -7 by 2 gives -3 and -1. A zero divisor gives zero
// for both, as GMP would raise a division error.
BigInteger BigInteger::DivRem(const BigInteger& dividend, const BigInteger& divisor, BigInteger& remainder) {
    BigInteger quotient;
    if (divisor.IsZero()) {
        remainder = BigInteger();
        return quotient;
    }
    // A separate result lets the caller pass the dividend or divisor as remainder too, since both
    // are still read during the division.
    BigInteger rest;
    mpz_tdiv_qr(quotient.value_.get_mpz_t(), rest.value_.get_mpz_t(), dividend.value_.get_mpz_t(),
                divisor.value_.get_mpz_t());
    remainder = std::move(rest);
    return quotient;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero()) {
        value_ = 0;
    } else {
        // GMP allows the result to share storage with an operand, so dividing in place works, even
        // by itself.
        mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    }
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) {
        value_ = 0;
    } else {
        mpz_tdiv_r(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    }
    return *this;
}

double BigInteger::Log(const BigInteger& value) {
    const int sign = value.Sign();
    if (sign < 0) return std::numeric_limits<double>::quiet_NaN();
    if (sign == 0) return -std::numeric_limits<double>::infinity();
    // value = mantissa * 2^exponent with mantissa in [0.5, 1): no overflow for huge values.
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, value.value_.get_mpz_t());
    // For 8 the mantissa is 0.5 and the exponent 4, so the sum is ln 0.5 + 4 ln 2 = 3 ln 2, about
    // 2.079.
    return std::log(mantissa) + static_cast<double>(exponent) * std::log(2.0);
}

double BigInteger::Log(const BigInteger& value, double base) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Base 1 has logarithm zero and would mean a division by zero. A negative base needs no check,
    // as its logarithm is NaN already.
    if (value.Sign() < 0 || base == 1.0 || std::isnan(base)) return kNaN;
    // Dividing by an infinite logarithm would give 0 for any positive value; only 1 keeps that
    // answer.
    if (base == std::numeric_limits<double>::infinity()) return value.IsOne() ? 0.0 : kNaN;
    // The logarithm of base 0 is minus infinity, so the quotient would come out as zero for values
    // above 1.
    if (base == 0.0 && !value.IsOne()) return kNaN;
    return Log(value) / std::log(base);
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

}  // namespace engine

size_t std::hash<engine::BigInteger>::operator()(const engine::BigInteger& value) const noexcept {
    const mpz_srcptr raw = value.Raw().get_mpz_t();
    // Limbs hold only the magnitude, so the sign is mixed in first to set 5 and -5 apart. Zero has
    // no limbs and hashes to 0.
    size_t hash = static_cast<size_t>(mpz_sgn(raw)) * 0x9e3779b97f4a7c15ULL;
    const size_t limbs = mpz_size(raw);
    // GMP keeps no leading zero limbs, so equal values have the same limbs and therefore the same
    // hash.
    for (size_t i = 0; i < limbs; ++i) {
        hash ^= static_cast<size_t>(mpz_getlimbn(raw, static_cast<mp_size_t>(i))) + 0x9e3779b97f4a7c15ULL +
                (hash << 6) + (hash >> 2);
    }
    return hash;
}
