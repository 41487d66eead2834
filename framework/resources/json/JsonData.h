#pragma once
// JsonData: one node of a framework JSON parse tree. Objects keep their members under text
// keys in first-insertion order; arrays under the integer keys 0..count-1. A member may be
// stored as absent (a null value), an array element too. Scalars hold a text, a bool or a double; a number also keeps
// the token it was read from, so integers too long for a double can still be read exactly.
#include <cstdint>
#include <unordered_map>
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

    JsonData();
    ~JsonData();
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
    // Notes that the parsed text gave the text key more than once (the member holds the last).
    void MarkRepeated(std::string_view key);
    // True when the text gave this text key more than once.
    bool IsRepeated(std::string_view key) const;
    bool HasRepeatedKeys() const { return lookup_ && !lookup_->repeated.empty(); }
    // Makes this an array of the nodes, under the keys 0, 1, ...
    void SetValue(std::vector<std::unique_ptr<JsonData>> nodes);
    // Makes this an array (empty at first) and adds `node` under the next index.
    void AppendElement(std::unique_ptr<JsonData> node);
    // Null when there is no such member or it is stored as absent. Integer and text keys differ.
    const JsonData* Get(const Key& key) const;
    JsonData* Get(const Key& key);
    // The member under a text key, without building a Key.
    const JsonData* Get(std::string_view key) const;
    // True when the object holds the text key, also when it is stored as absent ("a":null).
    bool Has(std::string_view key) const { return Find(key) != kNone; }
    // Nullopt unless this is an object.
    std::optional<std::vector<std::string>> GetKeys() const;
    // Nullopt unless this is an array; a null element is a null pointer in its place.
    std::optional<std::vector<const JsonData*>> GetList() const;
    // Every key text in first-insertion order, for objects and arrays alike.
    const std::vector<std::string>& KeyOrder() const;
    bool HasMembers() const { return !members_.empty(); }
    // The scalar's text form ("True"/"False", a double's default text); "" without a value.
    std::string ToString() const;

private:
    // A key is an array index or a text; kept apart rather than as a Key, as most are indexes.
    struct Member {
        bool isIndex = false;
        int32_t index = 0;
        std::string text;
        std::unique_ptr<JsonData> node;
    };
    // Objects up to this size are searched in order; larger ones get a hash index.
    static constexpr size_t kLinearSearch = 16;
    static constexpr size_t kNone = static_cast<size_t>(-1);

    static std::string KeyText(const Member& member);
    size_t Find(const Key& key) const;
    size_t Find(std::string_view key) const;
    void BuildIndex() const;

    std::string type_;
    int32_t count_ = 0;
    Value value_;
    std::string numberToken_;
    // In first-insertion order; an array's element i is member i.
    std::vector<Member> members_;
    // Built on demand, so the many small nodes of a parse carry only a pointer: text keys'
    // positions once there are many, and the key texts in order.
    struct Lookup {
        std::unordered_map<std::string, size_t> textIndex;
        std::vector<std::string> keyOrder;
        std::vector<std::string> repeated;
    };
    Lookup& lookup() const;
    mutable std::unique_ptr<Lookup> lookup_;
};

}  // namespace GameFrame
