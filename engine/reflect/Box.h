#pragma once
// Box: a copy of a value that keeps its exact run-time type, as a C# boxed object does.
// Message payloads are arrays of boxes, and "the first argument of type T" is a lookup
// by exact type: a boxed enum is not an int, and a boxed int is not a long.
//
//   BoxArray args{42, std::string("coins"), Quality::High};
//   if (const Quality* q = FirstOfType<Quality>(args)) { ... }
//
// Text literals and string views are stored as std::string.
#include <any>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/ValueInfo.h"

namespace engine {

template <class T>
const ValueInfo& ValueInfoOf();

class Box {
public:
    Box() = default;

    template <class T>
    requires(!std::same_as<std::decay_t<T>, Box>) Box(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_convertible_v<const V&, std::string_view> && !std::same_as<V, std::string>) {
            value_ = std::string(std::string_view(value));
            info_ = &ValueInfoOf<std::string>();
        } else {
            value_ = V(std::forward<T>(value));
            info_ = &ValueInfoOf<V>();
        }
    }

    bool IsEmpty() const { return info_ == nullptr; }
    // Exact type test: no conversions, no base classes.
    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }
    // Throws std::bad_any_cast when the box does not hold exactly a T.
    template <class T>
    const T& Get() const {
        return std::any_cast<const T&>(value_);
    }
    // Null when the box does not hold exactly a T.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value_);
    }
    // Exact type first; otherwise numbers (integers, floating values, big integers) convert
    // to a number or enum target when the value fits, and floating values reach integer
    // targets only when they are integral. Bools, text and records never convert.
    template <class T>
    bool TryConvert(T& out) const;

    // The value's type information (null when empty).
    const ValueInfo* Info() const { return info_; }
    // Address of the held value (null when empty).
    const void* Data() const { return info_ ? info_->AnyData(value_) : nullptr; }
    // The reflected full name for reflected types, otherwise a C#-style name ("int", "List<string>").
    std::string TypeName() const;
    // C# default text for numbers, "True"/"False", the text itself, an enum's name; other types give their
    // type name, as C#'s object.ToString() does. An empty box gives "".
    std::string ToString() const;
    // An enum's underlying value; false when the box does not hold an enum.
    bool TryGetEnumValue(int64_t& out) const;

private:
    bool ToSigned(int64_t min, int64_t max, int64_t& out) const;
    bool ToUnsigned(uint64_t max, uint64_t& out) const;
    bool ToReal(double& out) const;
    bool ToBig(BigInteger& out) const;

    std::any value_;
    const ValueInfo* info_ = nullptr;
};

using BoxArray = std::vector<Box>;

// The first element holding exactly a T, or null.
template <class T>
const T* FirstOfType(const BoxArray& boxes) {
    for (const Box& box : boxes) {
        if (const T* value = box.TryGet<T>()) return value;
    }
    return nullptr;
}

template <class T>
bool Box::TryConvert(T& out) const {
    if (const T* exact = TryGet<T>()) {
        if constexpr (std::is_copy_assignable_v<T>) {
            out = *exact;
            return true;
        } else {
            return false;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!TryConvert(number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        int64_t number = 0;
        if (!ToSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t number = 0;
        if (!ToUnsigned(std::numeric_limits<T>::max(), number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!ToReal(number)) return false;
        // A finite value beyond the target's range does not fit; infinities and NaN carry over.
        if (std::isfinite(number) &&
            (number > std::numeric_limits<T>::max() || number < std::numeric_limits<T>::lowest())) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        return ToBig(out);
    } else {
        return false;
    }
}

}  // namespace engine

// ValueInfoOf<T>, which the constructor instantiates, lives with the rest of the reflection templates.
#include "engine/reflect/Reflect.h"
