#pragma once
// Utility::Text::GetFullName: a type's full name, optionally with a name after a point.
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace GameFrame::Utility {

class Text {
public:
    static std::string GetFullName(const engine::TypeInfo& type, std::string_view name) {
        if (name.empty()) return type.FullName();
        return type.FullName() + "." + std::string(name);
    }
};

}  // namespace GameFrame::Utility
