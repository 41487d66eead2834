#pragma once
// BigInteger: an arbitrary-precision signed integer with the behaviour of .NET's
// System.Numerics.BigInteger as the games use it (money is kept as cents).
//
//   BigInteger cash = BigInteger::Parse("123456789012345678901234567890");
//   cash += 250;
//   if (cash >= BigInteger::Pow(10, 20)) { ... }
//
// Where .NET throws (division by zero, negative exponent) the result here is 0.
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class BigInteger {
public:
    BigInteger() = default;
    // Integers widen implicitly, as in C#.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) {
        if constexpr (std::is_signed_v<T>) {
            SetInt64(static_cast<int64_t>(value));
        } else {
            SetUInt64(static_cast<uint64_t>(value));
        }
    }
    // Truncates toward zero; NaN and infinities give 0.
    explicit BigInteger(double value);
    explicit BigInteger(mpz_class value) : value_(std::move(value)) {}

    // Accepts surrounding blanks, one optional '+' or '-', then decimal digits only.
    // On failure `out` is 0 and the result is false.
    static bool TryParse(std::string_view text, BigInteger& out);
    // As TryParse, but a malformed text simply gives 0.
    static BigInteger Parse(std::string_view text);

    std::string ToString() const;

    int Sign() const { return mpz_sgn(value_.get_mpz_t()); }
    bool IsZero() const { return Sign() == 0; }
    bool IsOne() const { return mpz_cmp_si(value_.get_mpz_t(), 1) == 0; }

    // Correctly rounded to the nearest double; out of range gives an infinity.
    explicit operator double() const { return ToDouble(); }
    double ToDouble() const;
    // Saturates at the int64 limits.
    int64_t ToInt64() const;
    // Stores the saturated value in `out`; returns whether the value fitted.
    bool ToInt64(int64_t& out) const;
    bool FitsInt64() const { return mpz_fits_slong_p(value_.get_mpz_t()) != 0; }

    const mpz_class& Raw() const { return value_; }

    static BigInteger Abs(const BigInteger& value);
    // Negative exponents give 0 (.NET throws).
    static BigInteger Pow(const BigInteger& value, int exponent);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }
    // Truncating quotient; `remainder` takes the dividend's sign. A zero divisor gives 0 and 0.
    static BigInteger DivRem(const BigInteger& dividend, const BigInteger& divisor, BigInteger& remainder);
    // Natural logarithm: NaN for negative values, -infinity for zero.
    static double Log(const BigInteger& value);
    // Logarithm in `base`, with .NET's special cases (base 1, 0, +infinity).
    static double Log(const BigInteger& value, double base);
    static double Log10(const BigInteger& value) { return Log(value, 10.0); }

    BigInteger operator-() const { return BigInteger(mpz_class(-value_)); }
    BigInteger operator+() const { return *this; }
    BigInteger& operator++() {
        value_ += 1;
        return *this;
    }
    BigInteger& operator--() {
        value_ -= 1;
        return *this;
    }
    BigInteger operator++(int) {
        BigInteger old = *this;
        ++*this;
        return old;
    }
    BigInteger operator--(int) {
        BigInteger old = *this;
        --*this;
        return old;
    }

    BigInteger& operator+=(const BigInteger& other) {
        value_ += other.value_;
        return *this;
    }
    BigInteger& operator-=(const BigInteger& other) {
        value_ -= other.value_;
        return *this;
    }
    BigInteger& operator*=(const BigInteger& other) {
        value_ *= other.value_;
        return *this;
    }
    // Truncating division; dividing by zero gives 0 (.NET throws).
    BigInteger& operator/=(const BigInteger& other);
    // Remainder with the dividend's sign; by zero gives 0 (.NET throws).
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value_.get_mpz_t(), b.value_.get_mpz_t()) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value_.get_mpz_t(), b.value_.get_mpz_t()) <=> 0;
    }
    // Against plain integers without building a temporary.
    template <std::integral T>
    friend bool operator==(const BigInteger& a, T b) {
        return a.CompareTo(b) == 0;
    }
    template <std::integral T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) {
        return a.CompareTo(b) <=> 0;
    }

private:
    void SetInt64(int64_t value);
    void SetUInt64(uint64_t value);
    int CompareTo(int64_t other) const;
    int CompareTo(uint64_t other) const;
    template <std::integral T>
    int CompareTo(T other) const {
        if constexpr (std::is_signed_v<T>) {
            return CompareTo(static_cast<int64_t>(other));
        } else {
            return CompareTo(static_cast<uint64_t>(other));
        }
    }

    mpz_class value_;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace engine

template <>
struct std::hash<engine::BigInteger> {
    size_t operator()(const engine::BigInteger& value) const noexcept;
};
