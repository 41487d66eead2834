#pragma once
// JsonTools: which framework JSON kind a reflected value type has.
#include <string_view>

#include "engine/reflect/ValueInfo.h"

namespace GameFrame {

class JsonTools {
public:
    // 32/64-bit integers and floats are "number"; text "string"; bool "bool"; maps "dictionary";
    // lists "array"; records and enums "object" (an enum is the object {"value__":N}); a big
    // integer is written as its decimal digits and so is a "string"; an optional has its inner
    // value's kind; anything the reflection cannot describe is "other".
    static std::string_view GetDataType(const engine::ValueInfo& type);
};

}  // namespace GameFrame
