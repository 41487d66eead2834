#pragma once
// ConfigKey: the key of a configuration row, a number or a text as the row class chooses.
// Two keys are equal when they are of the same kind and hold the same value.
//
//   ConfigKey a = 3, b = std::string("gold");
//   a.ToString() == "3";  b.IsText();
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace GameFrame {

class ConfigKey {
public:
    ConfigKey() = default;
    ConfigKey(int32_t number) : value_(static_cast<int64_t>(number)) {}
    ConfigKey(int64_t number) : value_(number) {}
    ConfigKey(std::string text) : value_(std::move(text)) {}
    ConfigKey(const char* text) : value_(std::string(text)) {}

    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    // 0 for a text key.
    int64_t Number() const { return IsText() ? 0 : std::get<int64_t>(value_); }
    // Empty for a number key.
    const std::string& Text() const;
    // The number in decimal, or the text itself.
    std::string ToString() const;

    auto operator<=>(const ConfigKey&) const = default;
    bool operator==(const ConfigKey&) const = default;

private:
    std::variant<int64_t, std::string> value_;
};

}  // namespace GameFrame

template <>
struct std::hash<GameFrame::ConfigKey> {
    size_t operator()(const GameFrame::ConfigKey& key) const noexcept {
        return key.IsText() ? std::hash<std::string>()(key.Text()) : std::hash<int64_t>()(key.Number());
    }
};
