#pragma once
// Util: readers of the native layer's callback payloads. A missing key, or a payload that
// is not the expected JSON shape, reads as the empty text.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace GameFrame {

class Util {
public:
    using Json = nlohmann::ordered_json;

    // Logs "get callback data: " + data; the JSON object data holds, or none (missing data,
    // not JSON, not an object).
    static std::optional<Json> DataParse(const std::optional<std::string>& data);
    // Each element of a JSON array in order, an element that is not an object as an empty
    // object; empty when data is missing or not an array.
    static std::vector<Json> DataParses(const std::optional<std::string>& data);
    // "{k1=v1,k2=v2}": keys trimmed, values kept as sent, the first of a key wins.
    static std::map<std::string, std::string> DataParseUserInfo(const std::string& data);

    // The value under key as text: a string as itself, a number in decimal, a truth value as
    // "True"/"False", null or missing as "", lists and maps as JSON.
    static std::string GetText(const std::optional<Json>& map, const std::string& key);
    static std::string GetText(const Json& map, const std::string& key);
    // The map's text for the log ("" for none).
    static std::string ToText(const std::optional<Json>& map);
};

}  // namespace GameFrame
