#pragma once
// TypeRegistry: every reflected type by full name and by C++ type, in registration order.
//
// A type registers when TypeOf<T>() first runs. REFLECT and REFLECT_ENUM also register at
// start-up from every translation unit that includes the declaration; a type in a static
// library whose object files the linker drops is registered only once something calls
// TypeOf<T>() or RegisterType<T>(), so code that looks types up by name registers them
// explicitly first. Registration is safe during static initialisation.
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class TypeInfo;

class TypeRegistry {
public:
    // Called by TypeOf<T>(); a second type with an existing full name is refused (first wins).
    static void Add(const TypeInfo& type);

    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* Find(const std::type_info& type);
    // Every registered type deriving (strictly) from `base`, in registration order.
    static std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine
