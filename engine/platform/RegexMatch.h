#pragma once
// RegexMatch: one match of a Regex and its capture groups. Offsets are byte
// offsets into the UTF-8 text that was searched.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RegexGroup {
    // False for a group that took no part in the match; its value is then "", index and length 0.
    bool success = false;
    std::string value;
    size_t index = 0;
    size_t length = 0;
    // "" for an unnamed group.
    std::string name;
};

struct RegexMatch {
    bool success = false;
    std::string value;
    size_t index = 0;
    size_t length = 0;
    // groups[0] is the whole match, then every capture group in pattern order (matched or not).
    std::vector<RegexGroup> groups;

    // An unsuccessful empty group when there is no such group.
    const RegexGroup& Group(size_t number) const;
    const RegexGroup& Group(std::string_view name) const;
};

}  // namespace engine
