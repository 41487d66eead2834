/*
 * Walks values through their ValueInfo and TypeInfo descriptions to build a Json tree from them or
 * fill them from one. Writing is a recursion in which ToJson goes over a record's fields and
 * ValueToJson switches on the kind, calling each other for nested data. Reading runs through a
 * Reader made for that one call, which carries the path downwards and notes what failed, so a bad
 * value does not stop its neighbours. Text passes the depth check, then the parser, then the
 * Reader, and a refusal in the first two steps leaves the target untouched.
 */
#include "engine/reflect/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/reflect/JsonValue.h"

namespace engine {

namespace {

// The float a float field reads. The parser keeps only the double nearest the text, and
// narrowing that double is a second rounding: it differs from the text's own nearest float
// only where the double lies exactly halfway between two floats (7.038531e-26, the shortest
// text of 0x15ae43fd, is such a double, and narrows to 0x15ae43fe). There the float whose
// shortest text reads as that same double is the one written. Float's largest, written as
// 3.4028235e+38, is a double above it that still rounds to it; only a double rounding past it
// does not fit.
bool NearestFloat(double wide, float& out) {
    if (!std::isfinite(wide)) {
        out = static_cast<float>(wide);
        return true;
    }
    const float narrow = static_cast<float>(wide);
    // A finite double such as 1e39 rounds to infinity as a float, which means it does not fit; out
    // is left as it was.
    if (std::isinf(narrow)) return false;
    out = narrow;
    // A double that a float holds exactly, such as 0.5, cannot be a tie, so the costlier checks
    // below are skipped.
    if (static_cast<double>(narrow) == wide) return true;
    // The neighbour on the side where wide lies, so that wide falls between narrow and other. Past
    // float's largest value that neighbour is infinity, and narrow stands.
    const float other =
        std::nextafter(narrow, wide > narrow ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
    // Two neighbouring floats sum exactly in a double, so their midpoint is exact.
    if (std::isinf(other) || (static_cast<double>(narrow) + static_cast<double>(other)) / 2 != wide) return true;
    // Replays the trip a written float makes: shortest float text, then that text read as a
    // double. The candidate matches when the trip ends at exactly wide.
    auto readsAsWide = [wide](float candidate) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, candidate);
        double back = 0;
        const auto read = std::from_chars(text, written.ptr, back);
        return read.ec == std::errc() && back == wide;
    };
    // The neighbour wins only when it alone matches. If both or neither read back as wide, the
    // ordinary rounding stays.
    if (readsAsWide(other) && !readsAsWide(narrow)) out = other;
    return true;
}

// State of a single read. The list may be null, so the flag is what decides the final result, and
// the list only adds detail.
class Reader {
public:
    explicit Reader(std::vector<std::string>* failed) : failed_(failed) {}

    bool FailedAny() const { return failedAny_; }

    // Adds the path of a value that ReadValue rejects. A true result speaks for this value alone:
    // a list with a bad element still gives true, and FailedAny reports the element.
    bool Read(const ValueInfo& info, const Json& json, void* value, const std::string& path) {
        if (ReadValue(info, json, value, path)) return true;
        Fail(path);
        return false;
    }

    bool ReadRecord(const TypeInfo& type, const Json& json, void* obj, const std::string& path) {
        if (!json.is_object()) {
            Fail(path);
            return false;
        }
        bool ok = true;
        // The loop follows the type's fields and looks each one up in the JSON, so unknown keys
        // are never visited. An empty path is the root, which gives "child" there and
        // "child.count" one level down.
        for (const FieldInfo& field : type.Fields()) {
            const auto it = json.find(field.Name());
            if (it == json.end()) continue;
            const std::string fieldPath = path.empty() ? field.Name() : path + "." + field.Name();
            void* address = field.Address(obj);
            // A read-only field that appears in the JSON is a failure whatever its value, because
            // nothing may be written to it.
            if (field.IsReadOnly() || address == nullptr) {
                Fail(fieldPath);
                ok = false;
                continue;
            }
            // Read must stand before ok in this expression. With the operands swapped, the first
            // failure would short-circuit the later fields and leave them unread.
            ok = Read(field.Value(), *it, address, fieldPath) && ok;
        }
        return ok;
    }

private:
    // False means this value itself is wrong; failures inside containers and records are
    // recorded where they happen and reported as true here, so the path is not listed twice.
    bool ReadValue(const ValueInfo& info, const Json& json, void* value, const std::string& path) {
        switch (info.Kind()) {
            case FieldKind::Int32:
            case FieldKind::Int64:
            case FieldKind::Integer:
            case FieldKind::Double:
                // The number is boxed in the form the parser gave it, and Set decides whether it
                // fits. For an int field 3.0 is accepted, while 3.5 and 1e20 are refused.
                return json.is_number() && info.Set(value, NumberBox(json));
            case FieldKind::Float: {
                // Whole numbers take the general conversion. Those stored as a double go through
                // NearestFloat, and the resulting float box matches the field's type exactly, so
                // Set copies it without rounding again.
                if (!json.is_number_float()) return json.is_number() && info.Set(value, NumberBox(json));
                float narrow = 0;
                return NearestFloat(json.get<double>(), narrow) && info.Set(value, Box(narrow));
            }
            case FieldKind::Bool:
                return json.is_boolean() && info.Set(value, Box(json.get<bool>()));
            case FieldKind::String:
                // C# writes a null string as null; it reads back as empty text.
                if (json.is_null()) return info.Set(value, Box(std::string()));
                return json.is_string() && info.Set(value, Box(json.get_ref<const std::string&>()));
            case FieldKind::BigInteger: {
                // An integer literal beyond 64 bits has already become a double in the parser, so
                // the string form is the one that keeps all its digits.
                if (json.is_number()) return info.Set(value, NumberBox(json));
                BigInteger parsed;
                return json.is_string() && BigInteger::TryParse(json.get_ref<const std::string&>(), parsed) &&
                       info.Set(value, Box(std::move(parsed)));
            }
            case FieldKind::Enum:
                return ReadEnum(info, json, value);
            case FieldKind::List:
                return ReadList(info, json, value, path);
            case FieldKind::Map:
                return ReadMap(info, json, value, path);
            case FieldKind::Optional: {
                if (json.is_null()) {
                    info.Clear(value);
                    return true;
                }
                void* inner = info.Emplace(value);
                if (inner == nullptr) return false;
                // Calls ReadValue rather than Read because the inner value shares the optional's
                // path; the caller then records a rejection once.
                if (!ReadValue(*info.Element(), json, inner, path)) {
                    info.Clear(value);
                    return false;
                }
                return true;
            }
            case FieldKind::Record: {
                const TypeInfo* type = info.Type();
                if (type == nullptr || !json.is_object()) return false;
                ReadRecord(*type, json, value, path);
                return true;
            }
            case FieldKind::Other:
                return false;
        }
        return false;
    }

    static Box NumberBox(const Json& json) {
        // The unsigned test must come first, since is_number_integer is also true for unsigned
        // values. Otherwise 18446744073709551615 would pass through int64_t and become -1.
        if (json.is_number_unsigned()) return Box(json.get<uint64_t>());
        if (json.is_number_integer()) return Box(json.get<int64_t>());
        return Box(json.get<double>());
    }

    static bool ReadEnum(const ValueInfo& info, const Json& json, void* value) {
        if (json.is_number()) return info.Set(value, NumberBox(json));
        if (!json.is_string()) return false;
        const std::string& text = json.get_ref<const std::string&>();
        int64_t number = 0;
        const TypeInfo* type = info.Type();
        if (type != nullptr) {
            if (!type->TryParseEnum(text, number)) return false;
        } else {
            // Without reflection there are no names to match, so the text must be a whole decimal
            // number: "7" is taken, while "7x" and empty text are refused.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size()) return false;
        }
        return info.SetEnumValue(value, number);
    }

    bool ReadList(const ValueInfo& info, const Json& json, void* list, const std::string& path) {
        if (!json.is_array()) return false;
        const ValueInfo& element = *info.Element();
        // Clearing waits until the JSON is known to be an array, so a value of the wrong kind
        // leaves the old elements in place.
        info.Clear(list);
        for (size_t i = 0; i < json.size(); ++i) {
            void* slot = info.Append(list);
            if (slot == nullptr) return false;
            // The result is ignored because Read has noted the failure. The slot stays, which
            // keeps later indexes aligned: [1, "x", 3] into a list of ints gives 1, 0, 3 and a
            // path ending in "[1]". The slot pointer must not outlive this pass, as the next
            // Append may move the elements.
            Read(element, json[i], slot, path + "[" + std::to_string(i) + "]");
        }
        return true;
    }

    bool ReadMap(const ValueInfo& info, const Json& json, void* map, const std::string& path) {
        if (!json.is_object()) return false;
        const ValueInfo& key = *info.Key();
        const ValueInfo& element = *info.Element();
        info.Clear(map);
        for (const auto& [name, item] : json.items()) {
            const std::string itemPath = path + "[" + name + "]";
            // Keys are compared after conversion, so "1" and "01" in an int-keyed map share one
            // slot and the later item is read over the earlier.
            void* slot = info.Insert(map, KeyBox(key, name));
            if (slot == nullptr) {
                Fail(itemPath);
                continue;
            }
            Read(element, item, slot, itemPath);
        }
        return true;
    }

    // An empty box when the text is not a key of this kind; Insert then refuses it.
    static Box KeyBox(const ValueInfo& key, const std::string& text) {
        if (key.Kind() == FieldKind::String) return Box(text);
        int64_t number = 0;
        if (key.Kind() == FieldKind::Enum && key.Type() != nullptr) {
            return key.Type()->TryParseEnum(text, number) ? Box(number) : Box();
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return Box();
        // No range check is made here. The box holds an int64_t, and Insert refuses it if the key
        // type is too small, as with "5000000000" for an int key.
        return Box(number);
    }

    void Fail(const std::string& path) {
        // The root's path is empty and is not listed, but the flag below still makes the read
        // fail. Paths are appended, so entries already in the caller's list remain.
        if (failed_ != nullptr && !path.empty()) failed_->push_back(path);
        failedAny_ = true;
    }

    std::vector<std::string>* failed_;
    bool failedAny_ = false;
};

// A float goes out as its shortest round-trip text ("0.1"), not as the widened double
// (0.10000000149011612), matching what C# serialisers write.
double FloatForJson(float value) {
    char buffer[32];
    // to_chars writes no terminator and strtod needs one, so it is added by hand. The shortest
    // text of a float is far below 32 characters, which leaves room for it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

// The counterpart of KeyBox: text written here must parse back to the same key there. An enum
// without reflection falls back to its number even when names are asked for.
std::string KeyText(const ValueInfo& key, const void* value, const JsonOptions& options) {
    if (key.Kind() == FieldKind::String) return *static_cast<const std::string*>(value);
    if (key.Kind() == FieldKind::Enum) {
        const int64_t number = key.EnumValue(value);
        return options.enumNames && key.Type() ? key.Type()->EnumToString(number) : std::to_string(number);
    }
    int64_t number = 0;
    // IsMapKey admits strings, enums and signed 32-bit or 64-bit integers as keys, so what arrives
    // here fits an int64_t.
    key.Get(value).TryConvert(number);
    return std::to_string(number);
}

}  // namespace

Json ValueToJson(const ValueInfo& info, const void* value, const JsonOptions& options) {
    switch (info.Kind()) {
        case FieldKind::Int32:
        case FieldKind::Int64: {
            int64_t number = 0;
            info.Get(value).TryConvert(number);
            return number;
        }
        case FieldKind::Integer: {
            const Box box = info.Get(value);
            int64_t number = 0;
            // Signed comes first and covers the small integer types. A uint64_t of
            // 9223372036854775808 or more fails here and is written through the unsigned branch.
            if (box.TryConvert(number)) return number;
            uint64_t large = 0;
            box.TryConvert(large);
            return large;
        }
        case FieldKind::Float:
            return FloatForJson(*static_cast<const float*>(value));
        case FieldKind::Double:
            return *static_cast<const double*>(value);
        case FieldKind::Bool:
            return *static_cast<const bool*>(value);
        case FieldKind::String:
            return *static_cast<const std::string*>(value);
        case FieldKind::BigInteger:
            return static_cast<const BigInteger*>(value)->ToString();
        case FieldKind::Enum: {
            const int64_t number = info.EnumValue(value);
            if (options.enumNames && info.Type() != nullptr) return info.Type()->EnumToString(number);
            return number;
        }
        case FieldKind::List: {
            Json array = Json::array();
            const ValueInfo& element = *info.Element();
            const size_t size = info.Size(value);
            for (size_t i = 0; i < size; ++i)
                array.push_back(ValueToJson(element, info.At(value, i), options));
            return array;
        }
        case FieldKind::Map: {
            Json object = Json::object();
            const ValueInfo& key = *info.Key();
            const ValueInfo& element = *info.Element();
            // The Json object keeps insertion order, so members come out in the container's own
            // iteration order.
            for (const auto& [k, v] : info.Entries(value)) {
                object[KeyText(key, k, options)] = ValueToJson(element, v, options);
            }
            return object;
        }
        case FieldKind::Optional: {
            const void* inner = info.OptionalValue(value);
            return inner ? ValueToJson(*info.Element(), inner, options) : Json();
        }
        case FieldKind::Record: {
            const TypeInfo* type = info.Type();
            return type ? ToJson(*type, value, options) : Json();
        }
        case FieldKind::Other:
            break;
    }
    return Json();
}

Json ToJson(const TypeInfo& type, const void* obj, const JsonOptions& options) {
    if (obj == nullptr) return Json();
    // An enum's TypeInfo has no fields, so the loop below would produce an empty object; its value
    // description is used instead.
    if (type.IsEnum()) return ValueToJson(type.Value(), obj, options);
    Json object = Json::object();
    for (const FieldInfo& field : type.Fields()) {
        // Types the mapping does not know are left out rather than written as null.
        if (field.Kind() == FieldKind::Other) continue;
        object[field.Name()] = ValueToJson(field.Value(), field.Address(obj), options);
    }
    return object;
}

bool ValueFromJson(const ValueInfo& info, const Json& json, void* value,
                   std::vector<std::string>* failedFields) {
    if (value == nullptr) return false;
    Reader reader(failedFields);
    const bool ok = reader.Read(info, json, value, std::string());
    // Both parts matter: ok covers the value itself, and FailedAny covers failures further down,
    // which Read reports as true.
    return ok && !reader.FailedAny();
}

bool FromJson(const TypeInfo& type, const Json& json, void* obj, std::vector<std::string>* failedFields) {
    if (obj == nullptr) return false;
    if (type.IsEnum()) return ValueFromJson(type.Value(), json, obj, failedFields);
    Reader reader(failedFields);
    const bool ok = reader.ReadRecord(type, json, obj, std::string());
    return ok && !reader.FailedAny();
}

std::string DumpJson(const Json& json, bool pretty) {
    // Invalid UTF-8 in text is replaced rather than thrown on.
    return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the character after a backslash, so an escaped quote does not end the
                // string and expose brackets inside it to the count.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket that goes too deep: with maxDepth 2, "[[[" is refused at
            // the third.
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool ParseJson(std::string_view text, Json& out) {
    if (!JsonDepthWithin(text)) {
        out = Json();
        return false;
    }
    // The last argument turns exceptions off, so bad text gives a discarded value, which is
    // replaced by null before returning.
    out = Json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        out = Json();
        return false;
    }
    return true;
}

std::string ValueToJsonText(const ValueInfo& info, const void* value, bool pretty, const JsonOptions& options) {
    return DumpJson(ValueToJson(info, value, options), pretty);
}

bool ValueFromJsonText(const ValueInfo& info, std::string_view text, void* value,
                       std::vector<std::string>* failedFields) {
    Json json;
    // Returns before a Reader exists, so malformed text adds nothing to failedFields. A false
    // result with no new paths can also mean that the root value itself was rejected.
    if (!ParseJson(text, json)) return false;
    return ValueFromJson(info, json, value, failedFields);
}

}  // namespace engine
