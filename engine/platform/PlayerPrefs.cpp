/*
 * Keeps typed preferences in a sorted map in memory and moves them to and from one JSON file.
 * Open() replaces the whole map with the file's contents, the setters and getters touch memory
 * only, and Save() writes the whole map back to the path Open() remembered. Changes made after the
 * last Save() are lost on Close() or on another Open(). The state is shared and unlocked, so
 * callers must not use it from several threads at once.
 */
#include "engine/platform/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

using Value = std::variant<int32_t, float, std::string>;

struct State {
    // std::less<> lets find() take a string_view directly, without building a std::string for each
    // lookup.
    std::map<std::string, Value, std::less<>> values;
    fs::path file;
};

State& S() {
    static State state;
    return state;
}

// On disk: {"key": {"type": "int"|"float"|"string", "value": ...}, ...}. Non-finite floats are
// stored as the strings "NaN", "Infinity" and "-Infinity", which JSON cannot hold as numbers.
Json ToJson(const Value& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) return {{"type", "int"}, {"value", *i}};
    if (const auto* f = std::get_if<float>(&v)) {
        if (std::isnan(*f)) return {{"type", "float"}, {"value", "NaN"}};
        if (std::isinf(*f)) return {{"type", "float"}, {"value", *f > 0 ? "Infinity" : "-Infinity"}};
        // Widening to double is exact, so the float survives the trip: 0.1f is written as
        // 0.10000000149011612 and narrows back to the same float.
        return {{"type", "float"}, {"value", static_cast<double>(*f)}};
    }
    return {{"type", "string"}, {"value", std::get<std::string>(v)}};
}

// Answers nullopt for an entry it cannot read exactly as its stated type, and Open() then treats
// the whole file as broken.
std::optional<Value> FromJson(const Json& j) {
    // The contains() checks must come first, because [] on a const object requires the key to
    // exist.
    if (!j.is_object() || !j.contains("type") || !j.contains("value") || !j["type"].is_string()) {
        return std::nullopt;
    }
    const std::string& type = j["type"].get_ref<const std::string&>();
    const Json& value = j["value"];
    if (type == "int") {
        // A number written with a fraction, such as 1.0, does not count as an integer here and is
        // refused.
        if (!value.is_number_integer()) return std::nullopt;
        auto i = value.get<int64_t>();
        // The check runs on 64 bits before narrowing, so 3000000000 is refused, being above
        // 2147483647, instead of turning into a negative number.
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return Value(static_cast<int32_t>(i));
    }
    if (type == "float") {
        // Whole numbers are accepted too, so a hand-edited 1 loads as 1.0f.
        if (value.is_number()) return Value(static_cast<float>(value.get<double>()));
        if (value.is_string()) {
            const auto& s = value.get_ref<const std::string&>();
            if (s == "NaN") return Value(std::numeric_limits<float>::quiet_NaN());
            if (s == "Infinity") return Value(std::numeric_limits<float>::infinity());
            if (s == "-Infinity") return Value(-std::numeric_limits<float>::infinity());
        }
        return std::nullopt;
    }
    if (type == "string" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

// Renames the broken file within its own folder, which keeps its contents from being replaced by
// the next Save() to the same path. If the rename fails, the file stays where it is and the log
// says so.
void SetAside(const fs::path& path, const std::string& reason) {
    auto now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    fs::path aside = path;
    aside += ".corrupt-" + std::to_string(now);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("PlayerPrefs: '" + path.generic_string() + "' is broken (" + reason +
                   ") and could not be kept aside: " + ec.message() + ". Starting with empty preferences.");
    } else {
        Log::Error("PlayerPrefs: '" + path.generic_string() + "' is broken (" + reason + "); kept it as '" +
                   aside.generic_string() + "' and started with empty preferences.");
    }
}

// T is taken from the default value and must be one of the types in Value. get_if gives null when
// the key holds another type, so a float is not converted for GetInt().
template <class T>
T GetAs(std::string_view key, T defaultValue) {
    const auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

void Set(std::string_view key, Value value) {
    auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& path) {
    State& s = S();
    s.values.clear();
    // Remembered before loading, so Save() has a target even when the file is missing or broken.
    s.file = path;
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;

    auto text = File::ReadAllText(path);
    if (!text) {
        Log::Error("PlayerPrefs: cannot read '" + path.generic_string() + "'; starting with empty preferences.");
        return false;
    }
    // The false argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead.
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        SetAside(path, "not valid JSON");
        return false;
    }
    if (!doc.is_object()) {
        SetAside(path, "not a JSON object");
        return false;
    }
    // Entries collect in a separate map that replaces the store only once all have been read. One
    // bad entry therefore leaves the store empty, not half filled.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : doc.items()) {
        auto v = FromJson(entry);
        if (!v) {
            SetAside(path, "bad entry for key '" + key + "'");
            return false;
        }
        loaded.emplace(key, std::move(*v));
    }
    s.values = std::move(loaded);
    return true;
}

void PlayerPrefs::Close() {
    S().values.clear();
    S().file.clear();
}

fs::path PlayerPrefs::path() { return S().file; }

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return GetAs(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetAs(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is copied into a std::string because a string_view is not one of the stored
    // types.
    return GetAs(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = S().values;
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void PlayerPrefs::DeleteAll() { S().values.clear(); }

bool PlayerPrefs::Save() {
    const State& s = S();
    // With no file open this returns false without logging.
    if (s.file.empty()) return false;
    // A default Json is null, so an empty store would be written as "null", which Open() refuses
    // as not an object.
    Json doc = Json::object();
    for (const auto& [key, value] : s.values) doc[key] = ToJson(value);
    // Invalid UTF-8 in a key or string is saved with U+FFFD rather than failing the whole save.
    std::string text = doc.dump(1, '\t', false, Json::error_handler_t::replace);
    text += '\n';
    fs::path dir = s.file.parent_path();
    // A bare file name has no parent folder, and then there is nothing to create.
    if (!dir.empty() && !File::CreateDirectory(dir)) return false;
    if (!File::WriteAllText(s.file, text)) {
        Log::Error("PlayerPrefs: preferences not saved to '" + s.file.generic_string() + "'.");
        return false;
    }
    return true;
}

}  // namespace engine
