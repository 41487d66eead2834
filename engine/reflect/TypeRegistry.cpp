#include "engine/reflect/TypeRegistry.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Storage {
    std::mutex mutex;
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Function-local so that registration from static initialisers never sees it unconstructed.
Storage& GetStorage() {
    static Storage storage;
    return storage;
}

}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    Storage& storage = GetStorage();
    std::lock_guard lock(storage.mutex);
    const auto [it, added] = storage.byName.emplace(type.FullName(), &type);
    if (!added) {
        // The log sits above this layer; a clash is a programming error worth seeing at start-up.
        std::fprintf(stderr,
                     "[reflect] error: two types are declared as \"%s\" (%s and %s); keeping the first\n",
                     type.FullName().c_str(), DemangledName(it->second->CppType()).c_str(),
                     DemangledName(type.CppType()).c_str());
        return;
    }
    storage.byType.emplace(std::type_index(type.CppType()), &type);
    storage.all.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    Storage& storage = GetStorage();
    std::lock_guard lock(storage.mutex);
    const auto it = storage.byName.find(fullName);
    return it == storage.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    Storage& storage = GetStorage();
    std::lock_guard lock(storage.mutex);
    const auto it = storage.byType.find(std::type_index(type));
    return it == storage.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& base) {
    Storage& storage = GetStorage();
    std::lock_guard lock(storage.mutex);
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* type : storage.all) {
        if (type->IsSubclassOf(base)) out.push_back(type);
    }
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Storage& storage = GetStorage();
    std::lock_guard lock(storage.mutex);
    return storage.all;
}

}  // namespace engine
