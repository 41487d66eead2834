#pragma once
// JsonData: one node of a framework JSON parse tree. Objects keep their members under text
// keys in first-insertion order; arrays under the integer keys 0..count-1. A member may be
// stored as absent (a null value). Scalars hold a text, a bool or a double; a number also keeps
// the token it was read from, so integers too long for a double can still be read exactly.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace GameFrame {

class JsonData {
public:
    using Key = std::variant<int32_t, std::string>;
    using Value = std::variant<std::monostate, std::string, bool, double>;

    JsonData() = default;
    JsonData(const JsonData&) = delete;
    JsonData& operator=(const JsonData&) = delete;

    // "object", "array", "string", "bool", "number"; "" for a fresh node.
    const std::string& type() const { return type_; }
    void SetType(std::string_view type) { type_ = type; }
    int32_t count() const { return count_; }
    const Value& value() const { return value_; }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(value_); }
    // Sets the scalar and the type that goes with it.
    void SetScalar(std::string text);
    void SetScalar(bool value);
    void SetScalar(double value, std::string token = {});
    // The token a number was parsed from ("" when it was not parsed).
    const std::string& NumberToken() const { return numberToken_; }

    // Puts `node` (possibly null) under `key`, replacing an equal key but keeping its place.
    void SetValue(const Key& key, std::unique_ptr<JsonData> node);
    // Makes this an array of the nodes, under the keys 0, 1, ...
    void SetValue(std::vector<std::unique_ptr<JsonData>> nodes);
    // Null when there is no such member or it is stored as absent. Integer and text keys differ.
    const JsonData* Get(const Key& key) const;
    JsonData* Get(const Key& key);
    // Nullopt unless this is an object.
    std::optional<std::vector<std::string>> GetKeys() const;
    // Nullopt unless this is an array; indexes without a member are skipped.
    std::optional<std::vector<const JsonData*>> GetList() const;
    // Every key text in first-insertion order, for objects and arrays alike.
    const std::vector<std::string>& KeyOrder() const { return keyOrder_; }
    bool HasMembers() const { return !members_.empty(); }
    // The scalar's text form ("True"/"False", a double's default text); "" without a value.
    std::string ToString() const;

private:
    static std::string KeyText(const Key& key);

    std::string type_;
    int32_t count_ = 0;
    Value value_;
    std::string numberToken_;
    std::map<Key, std::unique_ptr<JsonData>> members_;
    std::vector<std::string> keyOrder_;
};

}  // namespace GameFrame
