/*
 * Looks up a match's groups by number or name, handing out one shared unsuccessful group on
 * failure.
 */
#include "engine/platform/RegexMatch.h"

namespace engine {

namespace {
const RegexGroup kNoGroup;
}  // namespace

const RegexGroup& RegexMatch::Group(size_t number) const {
    return number < groups.size() ? groups[number] : kNoGroup;
}

const RegexGroup& RegexMatch::Group(std::string_view name) const {
    // Unnamed groups store "", so an empty name would otherwise find one.
    if (name.empty()) return kNoGroup;
    for (const RegexGroup& g : groups) {
        if (g.name == name) return g;
    }
    return kNoGroup;
}

}  // namespace engine
