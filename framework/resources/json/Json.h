#pragma once
// Json: the framework's own JSON text for reflected records, read through the parse tree of
// JsonHelper. Writes no blanks; enums are {"value__":N}; big integers are their digits in quotes;
// texts are escaped (quotes, backslashes, control characters) and written as UTF-8, with
// JsonHelper's rule for what is not UTF-8 (U+FFFD); a float or a double is the shortest text
// that reads back as the same value ("0.30000000000000004", "1.7976931348623157e+308", "-0").
// Fields are the reflected public fields, own before inherited.
//
//   std::string text = Json::ToJson(userData);
//   std::optional<UserData> back = Json::ToObject<UserData>(text);   // nullopt when not JSON
//
// Reading never fails as a whole once the text parses. A field that cannot be read as the
// writer wrote it leaves that field as the constructor made it, is logged by name (a failed
// field), and the rest is still read: a value that does not fit (a fraction or an out-of-range
// number for an integer, text that is not a number), null for a field that is not optional, a
// list that is not an array, a null element of a list that does not hold optionals (the element
// is left out), a record or a map that is not an object, a field given twice, and a field that
// is absent, unless it is declared with FIELD_OPTIONAL (records written before it existed lack
// it). NaN is written as null, an infinity as 1e999.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/resources/json/JsonData.h"

namespace GameFrame {

class Json {
public:
    enum class ReadResult { Value, Nothing, Failed };

    static Json& Instance();

    template <class T>
    static std::string ToJson(const T& value);
    static std::string ToJson(const JsonData& node);
    // `value` points at a value of exactly the type `info` describes.
    static std::string ToJson(const engine::ValueInfo& info, const void* value);
    // The same text written over `out`, whose capacity is kept: a caller that saves again and
    // again with one string allocates nothing once it has grown to the text's size.
    template <class T>
    static void WriteJson(const T& value, std::string& out);
    static void WriteJson(const engine::ValueInfo& info, const void* value, std::string& out);

    // How cleanly a text was read: whole, and every member fitting its field.
    struct ReadReport {
        // False when the text ended before its objects and arrays were closed (a cut file).
        bool complete = true;
        // Paths of the failed fields: values that did not fit or were null, and the other shapes
        // the writer never writes (see above), fields left out or given twice among them.
        std::vector<std::string> failedFields;
        // True when a record was read from an object holding none of its fields ("{}"): no
        // writer leaves one, so the text is not the record's.
        bool noFields = false;
        // Ill-formed UTF-8 and unpaired surrogate escapes read as U+FFFD: the text is not as written.
        int32_t replacedCharacters = 0;
        bool clean() const { return complete && failedFields.empty() && !noFields && replacedCharacters == 0; }
    };

    // Line breaks removed, then parsed; null when the text is not framework JSON.
    static std::unique_ptr<JsonData> ToObject(std::string_view text);
    // The same; `complete` tells whether the text ended before the tree was closed.
    static std::unique_ptr<JsonData> ToObject(std::string_view text, bool& complete);
    // The same; `replaced` counts what texts held that is not UTF-8, read as U+FFFD (logged).
    static std::unique_ptr<JsonData> ToObject(std::string_view text, bool& complete, int32_t& replaced);
    // Nullopt when the text does not parse, or gives nothing for T (a record without fields,
    // a map without entries). Paths of fields that could not be read go to `failedFields`.
    template <class T>
    static std::optional<T> ToObject(std::string_view text, std::vector<std::string>* failedFields = nullptr);
    // The same, saying how cleanly it read: a save that was not read cleanly must not be
    // overwritten before it is kept aside.
    template <class T>
    static std::optional<T> ToObject(std::string_view text, ReadReport& report);

    // Reads `node` into `value` (of the type `info` describes, freshly constructed for records).
    static ReadResult ReadValue(const engine::ValueInfo& info, const JsonData* node, void* value,
                                const std::string& path, std::vector<std::string>& failedFields);

    // Drops "\r " and "\n " pairs, then every remaining '\r' and '\n'.
    static std::string RemoveLineBreaks(std::string_view text);
    // The text in double quotes with '"', '\\' and control characters escaped.
    static void AppendQuoted(std::string& out, std::string_view text);

private:
    // True when `info` is a record with fields and `node` holds none of them.
    static bool HoldsNoField(const engine::ValueInfo& info, const JsonData& node);
    static void LogFailures(const std::string& typeName, const std::vector<std::string>& failedFields);
};

template <class T>
std::string Json::ToJson(const T& value) {
    if constexpr (engine::detail::ReflectedRecord<T> && std::is_polymorphic_v<T>) {
        if (const engine::TypeInfo* runtime = engine::RuntimeTypeOf(value)) {
            return ToJson(runtime->Value(), engine::MostDerived(&value));
        }
    }
    return ToJson(engine::ValueInfoOf<T>(), &value);
}

template <class T>
void Json::WriteJson(const T& value, std::string& out) {
    if constexpr (engine::detail::ReflectedRecord<T> && std::is_polymorphic_v<T>) {
        if (const engine::TypeInfo* runtime = engine::RuntimeTypeOf(value)) {
            WriteJson(runtime->Value(), engine::MostDerived(&value), out);
            return;
        }
    }
    WriteJson(engine::ValueInfoOf<T>(), &value, out);
}

template <class T>
std::optional<T> Json::ToObject(std::string_view text, std::vector<std::string>* failedFields) {
    ReadReport report;
    std::optional<T> value = ToObject<T>(text, report);
    if (failedFields) *failedFields = std::move(report.failedFields);
    return value;
}

template <class T>
std::optional<T> Json::ToObject(std::string_view text, ReadReport& report) {
    report = ReadReport{};
    std::unique_ptr<JsonData> root = ToObject(text, report.complete, report.replacedCharacters);
    if (!root) return std::nullopt;
    std::optional<T> value(std::in_place);
    std::vector<std::string> failed;
    const ReadResult result = ReadValue(engine::ValueInfoOf<T>(), root.get(), &*value, "", failed);
    report.noFields = HoldsNoField(engine::ValueInfoOf<T>(), *root);
    // A text holding none of the record's fields is reported as that, not field by field.
    if (!failed.empty() && !report.noFields) LogFailures(engine::ValueInfoOf<T>().TypeName(), failed);
    report.failedFields = std::move(failed);
    // A text that is not the record at all still gives a fresh one, reported as holding no field.
    if (result != ReadResult::Value && !report.noFields) return std::nullopt;
    return value;
}

}  // namespace GameFrame
