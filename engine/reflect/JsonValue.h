#pragma once
// The full JSON library next to the reflected mapping of engine/reflect/Json.h, for sources
// that build, read or walk Json values themselves. Headers that only pass a `const Json&`
// along include Json.h alone.
#include <nlohmann/json.hpp>

#include "engine/reflect/Json.h"

namespace engine {

template <class T>
Json ToJson(const T& value, const JsonOptions& options = {}) {
    return ValueToJson(ValueInfoOf<T>(), &value, options);
}

}  // namespace engine
