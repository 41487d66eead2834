/*
 * Converts a boxed value of runtime-known type to integers, reals, big integers or text. The
 * numeric conversions first read the value into a small tagged union-like record, then switch on
 * its tag to check range and exactness for the target. They return false instead of rounding to an
 * integer or wrapping, and write the output only on success. Enums are not read as numbers; they
 * have their own accessor, and the text conversion handles them by kind.
 */
#include "engine/reflect/Box.h"

#include <cmath>

#include "engine/cs/Format.h"

namespace engine {

namespace {

// `tag` tells which one of the other fields holds the value; the rest stay zero. `big` points into
// the box's own storage, so a Number must not outlive the data it was read from.
struct Number {
    enum class Tag { None, Signed, Unsigned, Real, Big } tag = Tag::None;
    int64_t s = 0;
    uint64_t u = 0;
    double d = 0;
    const BigInteger* big = nullptr;
};

// Matches the exact C++ type, then widens it to the largest type of its family, so a short and a
// long long both end up in `s`. On a mismatch `n` is left untouched.
template <class T>
bool ReadOne(const std::type_info& type, const void* data, Number& n) {
    if (type != typeid(T)) return false;
    const T& value = *static_cast<const T*>(data);
    if constexpr (std::is_same_v<T, BigInteger>) {
        n.tag = Number::Tag::Big;
        n.big = &value;
    } else if constexpr (std::is_floating_point_v<T>) {
        n.tag = Number::Tag::Real;
        n.d = static_cast<double>(value);
    } else if constexpr (std::is_signed_v<T>) {
        n.tag = Number::Tag::Signed;
        n.s = static_cast<int64_t>(value);
    } else {
        n.tag = Number::Tag::Unsigned;
        n.u = static_cast<uint64_t>(value);
    }
    return true;
}

template <class... T>
Number ReadNumber(const ValueInfo* info, const void* data) {
    Number n;
    // The fold over || stops at the first type that matches; if none does, the tag stays None.
    if (info != nullptr) (ReadOne<T>(info->CppType(), data, n) || ...);
    return n;
}

// Plain char is text, not a number, and bool never converts.
Number ReadBoxedNumber(const ValueInfo* info, const void* data) {
    // long and long long are distinct types to typeid even where they have the same size, so both
    // must be listed, likewise their unsigned forms.
    return ReadNumber<int, long, long long, short, signed char, unsigned, unsigned long, unsigned long long,
                      unsigned short, unsigned char, float, double, BigInteger>(info, data);
}

// Both powers of two are exact as doubles, while the largest 64-bit integers are not and would
// round up to them. That is why the upper bounds are tested with >=.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

bool IsIntegral(double d) {
    // NaN and the infinities are rejected before the truncation test, which an infinity would
    // pass.
    return std::isfinite(d) && std::trunc(d) == d;
}

}  // namespace

// Gives the value if it is whole and within [min, max]: a double 3.0 becomes 3, but 2.5 fails.
// `max` must not be negative, because the unsigned case casts it to uint64_t.
bool Box::ToSigned(int64_t min, int64_t max, int64_t& out) const {
    const Number n = ReadBoxedNumber(info_, Data());
    int64_t value = 0;
    switch (n.tag) {
        case Number::Tag::Signed:
            value = n.s;
            break;
        case Number::Tag::Unsigned:
            // Compared while still unsigned, since a value above the int64_t range could turn
            // negative in the cast and pass the final check.
            if (n.u > static_cast<uint64_t>(max)) return false;
            value = static_cast<int64_t>(n.u);
            break;
        case Number::Tag::Real:
            // Casting a double outside the target range is undefined behaviour, so the range is
            // checked first. -2^63 itself fits and is allowed.
            if (!IsIntegral(n.d) || n.d < -kTwoPow63 || n.d >= kTwoPow63) return false;
            value = static_cast<int64_t>(n.d);
            break;
        case Number::Tag::Big:
            if (!n.big->ToInt64(value)) return false;
            break;
        case Number::Tag::None:
            return false;
    }
    if (value < min || value > max) return false;
    out = value;
    return true;
}

bool Box::ToUnsigned(uint64_t max, uint64_t& out) const {
    const Number n = ReadBoxedNumber(info_, Data());
    uint64_t value = 0;
    switch (n.tag) {
        case Number::Tag::Signed:
            if (n.s < 0) return false;
            value = static_cast<uint64_t>(n.s);
            break;
        case Number::Tag::Unsigned:
            value = n.u;
            break;
        case Number::Tag::Real:
            if (!IsIntegral(n.d) || n.d < 0 || n.d >= kTwoPow64) return false;
            value = static_cast<uint64_t>(n.d);
            break;
        case Number::Tag::Big:
            // mpz_get_ui ignores the sign and keeps only the low bits, so both checks must come
            // before it.
            if (n.big->Sign() < 0 || !mpz_fits_ulong_p(n.big->Raw().get_mpz_t())) return false;
            value = mpz_get_ui(n.big->Raw().get_mpz_t());
            break;
        case Number::Tag::None:
            return false;
    }
    if (value > max) return false;
    out = value;
    return true;
}

// Succeeds for every numeric type but may round: the integer 9007199254740993 becomes
// 9007199254740992.
bool Box::ToReal(double& out) const {
    const Number n = ReadBoxedNumber(info_, Data());
    switch (n.tag) {
        case Number::Tag::Signed:
            out = static_cast<double>(n.s);
            return true;
        case Number::Tag::Unsigned:
            out = static_cast<double>(n.u);
            return true;
        case Number::Tag::Real:
            out = n.d;
            return true;
        case Number::Tag::Big:
            out = n.big->ToDouble();
            return true;
        case Number::Tag::None:
            return false;
    }
    return false;
}

bool Box::ToBig(BigInteger& out) const {
    const Number n = ReadBoxedNumber(info_, Data());
    switch (n.tag) {
        case Number::Tag::Signed:
            out = n.s;
            return true;
        case Number::Tag::Unsigned:
            out = n.u;
            return true;
        case Number::Tag::Real:
            // Fractions, NaN and infinities have no exact big integer form and are refused.
            if (!IsIntegral(n.d)) return false;
            out = BigInteger(n.d);
            return true;
        case Number::Tag::Big:
            out = *n.big;
            return true;
        case Number::Tag::None:
            return false;
    }
    return false;
}

bool Box::TryGetEnumValue(int64_t& out) const {
    // EnumValue is asked only once the kind is known to be Enum; an empty box fails as well.
    if (info_ == nullptr || info_->Kind() != FieldKind::Enum) return false;
    out = info_->EnumValue(Data());
    return true;
}

std::string Box::TypeName() const {
    return info_ ? info_->TypeName() : std::string();
}

std::string Box::ToString() const {
    if (info_ == nullptr) return std::string();
    const void* data = Data();
    switch (info_->Kind()) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(data) ? "True" : "False";
        case FieldKind::String:
            return *static_cast<const std::string*>(data);
        case FieldKind::Float:
            // Formatted as a float, not through Number, which would widen it to double.
            return cs::ToString(*static_cast<const float*>(data));
        case FieldKind::Double:
            return cs::ToString(*static_cast<const double*>(data));
        case FieldKind::BigInteger:
            return static_cast<const BigInteger*>(data)->ToString();
        case FieldKind::Enum: {
            const int64_t value = info_->EnumValue(data);
            const TypeInfo* type = info_->Type();
            // Without type information the enum's number is printed instead.
            return type ? type->EnumToString(value) : std::to_string(value);
        }
        default:
            break;
    }
    // The remaining integer kinds print as decimal digits, so a signed char of 65 gives "65" while
    // a plain char 'A' gives "A" below. Anything else falls back to its type name.
    const Number n = ReadBoxedNumber(info_, data);
    if (n.tag == Number::Tag::Signed) return std::to_string(n.s);
    if (n.tag == Number::Tag::Unsigned) return std::to_string(n.u);
    if (info_->CppType() == typeid(char)) return std::string(1, *static_cast<const char*>(data));
    return TypeName();
}

}  // namespace engine
