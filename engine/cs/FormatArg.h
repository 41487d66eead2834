#pragma once
// FormatArg: one argument of Format(), keeping the C# type that decides its text (an int, a float and
// a double print differently). Built implicitly from any integer, floating-point, bool, char, text,
// DateTime or TimeSpan; text is held as a view, so a FormatArg must not outlive the call it is passed to.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/cs/DateTime.h"
#include "engine/cs/TimeSpan.h"

namespace engine::cs {

class FormatArg {
public:
    using Value = std::variant<int32_t, int64_t, uint32_t, uint64_t, float, double, bool, char,
                               std::string_view, DateTime, TimeSpan>;

    // Signed types up to 32 bits format as int, wider ones as long; likewise for unsigned.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : value_(Widen(v)) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(char v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    // A null C string formats as empty text, as a null string does in C#.
    FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(v) {}
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}
    FormatArg(DateTime v) : value_(v) {}
    FormatArg(TimeSpan v) : value_(v) {}

    const Value& value() const { return value_; }

private:
    template <class T>
    static Value Widen(T v) {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4)
                return static_cast<int32_t>(v);
            else
                return static_cast<int64_t>(v);
        } else {
            if constexpr (sizeof(T) <= 4)
                return static_cast<uint32_t>(v);
            else
                return static_cast<uint64_t>(v);
        }
    }

    Value value_;
};

}  // namespace engine::cs
