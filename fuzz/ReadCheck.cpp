/*
 * Checks a value filled by one JSON reader against nlohmann-json's parse of the same text, walking
 * both together and stopping at the first mismatch. Compare picks a rule by field kind and
 * recurses for lists and optionals, while CompareMap and CompareRecord handle their own shapes and
 * call Compare again for what they hold. The path grows on the way down, so the string returned
 * names the spot, and nullopt means no difference was found. CheckCleanRead turns a returned path
 * into a message and an abort.
 */
#include "fuzz/ReadCheck.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/cs/Strings.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"

namespace playbox::fuzz {

namespace {

using engine::FieldKind;
using engine::ValueInfo;
using nlohmann::json;

using Difference = std::optional<std::string>;

Difference Compare(const ValueInfo& info, const void* value, const json& input, const std::string& path);

// The model's integer as a long double, which holds every 64-bit integer exactly.
long double ModelInteger(const ValueInfo& info, const void* value) {
    switch (info.Kind()) {
        case FieldKind::Int32:
            return *static_cast<const int32_t*>(value);
        case FieldKind::Int64:
            return static_cast<long double>(*static_cast<const int64_t*>(value));
        default:
            return std::strtold(info.Get(value).ToString().c_str(), nullptr);
    }
}

// An integer key's text as the reader converts it ("+3" is 3); nullopt when it is not one.
std::optional<std::string> IntegerKey(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: from_chars reads "3x" as 3 and stops at the x without an error, while
    // a number beyond int64_t sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Printing the number again gives one spelling, so "007" finds the model's "7".
    return std::to_string(number);
}

std::string ModelKey(const ValueInfo& key, const void* value) {
    switch (key.Kind()) {
        case FieldKind::String:
            return *static_cast<const std::string*>(value);
        case FieldKind::Enum:
            return std::to_string(key.EnumValue(value));
        default:
            return key.Get(value).ToString();
    }
}

Difference CompareMap(const ValueInfo& info, const void* value, const json& input, const std::string& path) {
    if (!input.is_object() && !input.is_array()) return path;
    const ValueInfo& key = *info.Key();
    std::map<std::string, const void*> model;
    for (const auto& [k, v] : info.Entries(value)) model.emplace(ModelKey(key, k), v);
    // nlohmann-json keeps one member per repeated key, so {"k":1,"k":2} counts as one entry here,
    // but "1" and "+1" count as two against an integer-keyed model that holds one.
    if (model.size() != input.size()) return path + " (entries)";
    size_t index = 0;
    for (auto it = input.begin(); it != input.end(); ++it, ++index) {
        // An array is read as a map keyed by position, so ["a","b"] has the keys 0 and 1; key() is
        // for objects only and throws on an array iterator.
        std::optional<std::string> text = input.is_array() ? std::to_string(index) : it.key();
        if (key.Kind() != FieldKind::String) text = IntegerKey(*text);
        // A key only the reader's own trimming takes is not compared.
        if (!text) continue;
        const auto found = model.find(*text);
        if (found == model.end()) return path + "[" + *text + "]";
        if (Difference d = Compare(*info.Element(), found->second, *it, path + "[" + *text + "]")) return d;
    }
    return std::nullopt;
}

// Walks the model's fields rather than the text's members, so members unknown to the type are
// ignored and a field missing from the text is not checked.
Difference CompareRecord(const engine::TypeInfo& type, const void* record, const json& input,
                         const std::string& path) {
    if (type.Fields().empty()) return std::nullopt;
    if (!input.is_object()) return path.empty() ? std::string("(root)") : path;
    for (const engine::FieldInfo& field : type.Fields()) {
        if (field.IsReadOnly() || field.Kind() == FieldKind::Other) continue;
        const auto member = input.find(field.Name());
        if (member == input.end()) continue;
        const std::string at = path.empty() ? field.Name() : path + "." + field.Name();
        if (Difference d = Compare(field.Value(), field.Address(record), *member, at)) return d;
    }
    return std::nullopt;
}

Difference Compare(const ValueInfo& info, const void* value, const json& input, const std::string& path) {
    // The argument says whether the two sides agree: true gives nullopt, false gives the path.
    const auto differs = [&](bool same) { return same ? Difference() : Difference(path); };
    switch (info.Kind()) {
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::Integer:
            // Quoted numbers are the dialect's own conversion, read by rules of their own.
            if (!input.is_number()) return differs(input.is_string());
            return differs(input.get<long double>() == ModelInteger(info, value));
        case FieldKind::Float:
            if (!input.is_number()) return differs(input.is_string());
            // The text's number is narrowed first, because 0.1 as a double is not equal to 0.1f
            // widened to double.
            return differs(static_cast<float>(input.get<double>()) == *static_cast<const float*>(value));
        case FieldKind::Double:
            if (!input.is_number()) return differs(input.is_string());
            return differs(input.get<double>() == *static_cast<const double*>(value));
        case FieldKind::Bool: {
            const bool model = *static_cast<const bool*>(value);
            if (input.is_boolean()) return differs(input.get<bool>() == model);
            if (!input.is_string()) return path;
            return differs(engine::cs::ToLower(input.get<std::string>()) == (model ? "true" : "false"));
        }
        case FieldKind::String:
            if (input.is_string()) return differs(input.get<std::string>() == *static_cast<const std::string*>(value));
            return differs(input.is_number() || input.is_boolean());
        case FieldKind::BigInteger:
            // Integers beyond 64 bits are held as doubles by nlohmann-json and lose digits, so
            // those are accepted by kind below and only shorter ones are compared digit by digit.
            if (input.is_number_integer()) {
                return differs(input.dump() == static_cast<const engine::BigInteger*>(value)->ToString());
            }
            return differs(input.is_number() || input.is_string());
        // An enum agrees only in its object form with a value__ member, such as {"value__":1}; a
        // bare 1 is a difference.
        case FieldKind::Enum: {
            if (!input.is_object()) return path;
            const auto underlying = input.find("value__");
            if (underlying == input.end()) return path;
            if (!underlying->is_number()) return differs(underlying->is_string());
            return differs(underlying->get<long double>() == static_cast<long double>(info.EnumValue(value)));
        }
        case FieldKind::List: {
            if (!input.is_array()) return path;
            // Sizes are settled first so that At stays in range: [1,null,2] against a model of 1
            // and 2 stops here.
            if (input.size() != info.Size(value)) return path + " (elements)";
            for (size_t i = 0; i < input.size(); ++i) {
                if (Difference d = Compare(*info.Element(), info.At(value, i), input[i], path + "[" + std::to_string(i) + "]"))
                    return d;
            }
            return std::nullopt;
        }
        case FieldKind::Map:
            return CompareMap(info, value, input, path);
        case FieldKind::Record:
            return CompareRecord(*info.Type(), value, input, path);
        case FieldKind::Optional: {
            const void* inner = info.OptionalValue(value);
            // Null must pair with an empty optional; a held value is compared under the same path,
            // since the optional adds no step to it.
            if (input.is_null()) return differs(inner == nullptr);
            if (!inner) return path;
            return Compare(*info.Element(), inner, input, path);
        }
        case FieldKind::Other:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DifferenceFromIndependentParse(const ValueInfo& info, const void* value,
                                                          std::string_view text) {
    // The final false turns exceptions off, so refused text comes back as a discarded value.
    const json input = json::parse(text.begin(), text.end(), nullptr, false);
    if (input.is_discarded()) return std::nullopt;
    return Compare(info, value, input, "");
}

void CheckCleanRead(const ValueInfo& info, const void* value, std::string_view text) {
    if (std::optional<std::string> difference = DifferenceFromIndependentParse(info, value, text)) {
        std::fprintf(stderr, "ReadCheck: read cleanly, yet %s differs from the text\n",
                     difference->empty() ? "(root)" : difference->c_str());
        std::abort();
    }
}

}  // namespace playbox::fuzz
