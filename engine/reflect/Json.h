#pragma once
// JSON mapping of reflected values over nlohmann's ordered_json, so object keys follow
// field declaration order (own fields, then inherited).
//
//   std::string text = ToJsonText(config);
//   ShopConfig copy;
//   std::vector<std::string> failed;
//   FromJson(Json::parse(text), copy, &failed);
//
// Numbers, bools and text map directly; an enum is written as its integer value (or its
// name with JsonOptions::enumNames) and read from either; a BigInteger is written as a
// string of digits and read from a string or a JSON number; lists are arrays; maps are
// objects whose keys are the text of the key; optionals are the value or null; records
// are objects. Reading leaves missing fields at their current values and ignores unknown
// keys. A value of the wrong kind, or one that does not fit (1e20 into an int), fails that
// field alone: it keeps its value, its path ("child.count", "prices[2]", "bonus[gold]")
// goes to `failedFields`, the other fields are still read, and the result is false.
// Nothing here logs; callers decide.
//
// Only the library's forward header is included, so that the many headers passing a
// `const Json&` along cost their sources nothing; a source that builds, reads or walks
// Json values includes engine/reflect/JsonValue.h (the full library and ToJson<T>).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonOptions {
    // Write enums as member names instead of integers.
    bool enumNames = false;
};

// `obj` points at a value of exactly `type` (see MostDerived for polymorphic objects).
Json ToJson(const TypeInfo& type, const void* obj, const JsonOptions& options = {});
bool FromJson(const TypeInfo& type, const Json& json, void* obj,
              std::vector<std::string>* failedFields = nullptr);

// The same for any value type that ValueInfoOf<T>() describes (records, lists, maps, scalars).
Json ValueToJson(const ValueInfo& info, const void* value, const JsonOptions& options = {});
bool ValueFromJson(const ValueInfo& info, const Json& json, void* value,
                   std::vector<std::string>* failedFields = nullptr);

template <class T>
bool FromJson(const Json& json, T& value, std::vector<std::string>* failedFields = nullptr) {
    return ValueFromJson(ValueInfoOf<T>(), json, &value, failedFields);
}

// Deepest nesting any JSON text read from outside may have. The JSON library parses
// without recursion but copies, compares, writes and frees recursively, and so does
// whatever walks the tree; deeper texts are refused before they are parsed.
inline constexpr int kMaxJsonDepth = 256;
// True when the '[' and '{' of `text`, outside strings, nest at most `maxDepth` deep.
// A single pass that neither parses nor allocates; not a validity check.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// Compact by default; `pretty` indents by four spaces.
std::string DumpJson(const Json& json, bool pretty = false);
// False (and `out` discarded) when `text` is not valid JSON or nests deeper than kMaxJsonDepth.
bool ParseJson(std::string_view text, Json& out);

// ValueToJson, then DumpJson.
std::string ValueToJsonText(const ValueInfo& info, const void* value, bool pretty = false,
                            const JsonOptions& options = {});
// ParseJson, then ValueFromJson: false on malformed text (nothing read) or when any field failed.
bool ValueFromJsonText(const ValueInfo& info, std::string_view text, void* value,
                       std::vector<std::string>* failedFields = nullptr);

template <class T>
std::string ToJsonText(const T& value, bool pretty = false, const JsonOptions& options = {}) {
    return ValueToJsonText(ValueInfoOf<T>(), &value, pretty, options);
}

// False on malformed text (nothing read) or when any field failed.
template <class T>
bool FromJsonText(std::string_view text, T& value, std::vector<std::string>* failedFields = nullptr) {
    return ValueFromJsonText(ValueInfoOf<T>(), text, &value, failedFields);
}

}  // namespace engine
