#pragma once
// ObjectText: the text a C# object shows when it is concatenated into a log line.
//
//   ObjectText(1.5f)            -> "1.5"      (C# default float text)
//   ObjectText(true)            -> "True"
//   ObjectText(nullptr)         -> "null"     (also null char*, empty Ref, empty Box)
//   ObjectText(myRecord)        -> myRecord.ToString() when the type has one
//
// Enums and other types go through engine::Box, which gives an enum's name or the type name.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

std::string ObjectTextOfSingle(float value);
std::string ObjectTextOfDouble(double value);

template <class T>
std::string ObjectText(const T& value);

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
std::string ObjectText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::same_as<V, std::nullptr_t>) {
        return "null";
    } else if constexpr (std::same_as<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::same_as<V, const char*> || std::same_as<V, char*>) {
        return value ? std::string(value) : std::string("null");
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<V, float>) {
        return ObjectTextOfSingle(value);
    } else if constexpr (std::same_as<V, double>) {
        return ObjectTextOfDouble(value);
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::same_as<V, engine::Box>) {
        return value.IsEmpty() ? std::string("null") : value.ToString();
    } else if constexpr (detail::IsRef<V>::value) {
        // A destroyed engine object compares equal to null, so it prints as null.
        return value ? ObjectText(*value) : std::string("null");
    } else if constexpr (detail::IsSharedPtr<V>::value) {
        return value ? ObjectText(*value) : std::string("null");
    } else if constexpr (detail::IsOptional<V>::value) {
        return value ? ObjectText(*value) : std::string("null");
    } else if constexpr (std::is_pointer_v<V>) {
        return value ? ObjectText(*value) : std::string("null");
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return std::string(value.ToString());
    } else if constexpr (requires { { value.name() } -> std::convertible_to<std::string>; }) {
        return std::string(value.name());
    } else if constexpr (std::is_copy_constructible_v<V>) {
        return engine::Box(value).ToString();
    } else {
        return std::string();
    }
}

}  // namespace GameFrame
