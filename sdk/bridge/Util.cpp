/*
 * Turns callback text into JSON objects, lists or string maps, and JSON values back into plain
 * text. The parsers report bad input as an empty result instead of throwing, and the text getters
 * give an empty string for a missing value. Nested values are written by Dump, which keeps its own
 * stack.
 */
#include "sdk/bridge/Util.h"

#include <nlohmann/json.hpp>

#include "engine/cs/Format.h"
#include "engine/platform/Log.h"

namespace GameFrame {
namespace {

Util::Json Parse(const std::string& text) {
    // No exceptions: malformed text gives a discarded value, which fails the is_object and
    // is_array tests of the callers.
    return Util::Json::parse(text, nullptr, false);
}

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Strips the character from both ends, however often it repeats there; text made up of nothing
// else becomes empty.
std::string TrimChar(const std::string& text, char c) {
    size_t first = text.find_first_not_of(c);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(c);
    return text.substr(first, last - first + 1);
}

// Compact JSON text of a value, walked with a stack of our own: a payload nested far deeper than
// any real one must not exhaust the call stack (the library's own writer recurses per level).
std::string Dump(const Util::Json& root) {
    struct Frame {
        // Borrowed pointer: the root value must stay alive and unchanged during the walk.
        const Util::Json* container;
        Util::Json::const_iterator next;
    };
    // Invalid UTF-8 is replaced in the output; the library's default would throw.
    auto scalar = [](const Util::Json& value) { return value.dump(-1, ' ', false, Util::Json::error_handler_t::replace); };
    std::string out;
    std::vector<Frame> stack;
    // Writes a value, or opens it when it is a container with members.
    auto write = [&](const Util::Json& value) {
        if (value.is_object() || value.is_array()) {
            out += value.is_object() ? '{' : '[';
            stack.push_back({&value, value.cbegin()});
        } else {
            out += scalar(value);
        }
    };
    write(root);
    while (!stack.empty()) {
        Frame& top = stack.back();
        // An empty container is at its end straight away and comes out as {} or [].
        if (top.next == top.container->cend()) {
            out += top.container->is_object() ? '}' : ']';
            stack.pop_back();
            continue;
        }
        // A comma is due once a member has been written, that is, when next has moved off the
        // beginning.
        if (top.next != top.container->cbegin()) out += ',';
        auto current = top.next++;
        if (top.container->is_object()) {
            out += scalar(Util::Json(current.key()));
            out += ':';
        }
        // `top` may dangle once write() grows the stack.
        write(*current);
    }
    return out;
}

}  // namespace

std::optional<Util::Json> Util::DataParse(const std::optional<std::string>& data) {
    engine::Log::Info("get callback data: " + data.value_or(""));
    if (!data) return std::nullopt;
    Json parsed = Parse(*data);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::vector<Util::Json> Util::DataParses(const std::optional<std::string>& data) {
    std::vector<Json> list;
    if (!data) return list;
    Json parsed = Parse(*data);
    if (!parsed.is_array()) return list;
    // Moved, not copied: copying a deeply nested element would recurse per level.
    for (Json& element : parsed) list.push_back(element.is_object() ? std::move(element) : Json::object());
    return list;
}

// Reads text such as {id=7, name=a=b} into id "7" and name "a=b": pieces split at commas, then at
// their first equals sign. Keys are trimmed but values are not, a piece without an equals sign is
// skipped, and the first of two equal keys wins.
std::map<std::string, std::string> Util::DataParseUserInfo(const std::string& data) {
    std::map<std::string, std::string> info;
    std::string body = TrimChar(TrimChar(data, '{'), '}');
    size_t start = 0;
    // The bound includes the end, so an empty body or a trailing comma gives one last empty piece,
    // which is skipped.
    while (start <= body.size()) {
        size_t comma = body.find(',', start);
        std::string piece =
            body.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t equals = piece.find('=');
        if (equals != std::string::npos) {
            std::string key = Trim(piece.substr(0, equals));
            if (!info.contains(key)) info.emplace(key, piece.substr(equals + 1));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return info;
}

std::string Util::GetText(const Json& map, const std::string& key) {
    if (!map.is_object()) return {};
    auto it = map.find(key);
    if (it == map.end()) return {};
    const Json& value = *it;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Tested before the signed case because is_number_integer also accepts unsigned values, and
    // one above the int64 range would come out wrong there.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_float()) return engine::cs::ToString(value.get<double>());
    if (value.is_null()) return {};
    // What remains is an object or array, returned as compact JSON.
    return Dump(value);
}

std::string Util::GetText(const std::optional<Json>& map, const std::string& key) {
    return map ? GetText(*map, key) : std::string();
}

std::string Util::ToText(const std::optional<Json>& map) {
    return map ? Dump(*map) : std::string();
}

}  // namespace GameFrame
