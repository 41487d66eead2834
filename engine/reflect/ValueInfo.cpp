#include "engine/reflect/ValueInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/reflect/Box.h"

namespace engine {

std::string_view ToString(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int32:
            return "Int32";
        case FieldKind::Int64:
            return "Int64";
        case FieldKind::Float:
            return "Float";
        case FieldKind::Double:
            return "Double";
        case FieldKind::Bool:
            return "Bool";
        case FieldKind::String:
            return "String";
        case FieldKind::Enum:
            return "Enum";
        case FieldKind::BigInteger:
            return "BigInteger";
        case FieldKind::List:
            return "List";
        case FieldKind::Map:
            return "Map";
        case FieldKind::Record:
            return "Record";
        case FieldKind::Optional:
            return "Optional";
        case FieldKind::Integer:
            return "Integer";
        case FieldKind::Other:
            return "Other";
    }
    return "Other";
}

Box ValueInfo::Get(const void* value) const {
    return ops_.get(value);
}

const void* ValueInfo::At(const void* list, size_t index) const {
    if (!ops_.at || index >= Size(list)) return nullptr;
    return ops_.at(list, index);
}

std::vector<std::pair<const void*, const void*>> ValueInfo::Entries(const void* map) const {
    std::vector<std::pair<const void*, const void*>> out;
    if (ops_.entries) ops_.entries(map, out);
    return out;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine
