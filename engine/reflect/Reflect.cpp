/*
 * Splits an enum's stringised member list at the commas into trimmed names, which MakeEnumDesc
 * pairs with the values by position.
 */
#include "engine/reflect/Reflect.h"

namespace engine::detail {

std::vector<std::string> SplitEnumNames(std::string_view names) {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes size, so a trailing comma leads to one more, empty part, which is
    // dropped: "Low, Mid," gives two names.
    while (start <= names.size()) {
        size_t end = names.find(',', start);
        if (end == std::string_view::npos) end = names.size();
        std::string_view part = names.substr(start, end - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t' || part.front() == '\n')) {
            part.remove_prefix(1);
        }
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t' || part.back() == '\n')) {
            part.remove_suffix(1);
        }
        if (!part.empty()) out.emplace_back(part);
        start = end + 1;
    }
    return out;
}

}  // namespace engine::detail
