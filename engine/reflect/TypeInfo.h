#pragma once
// TypeInfo: a reflected record (REFLECT) or enum (REFLECT_ENUM): its C#-style full name,
// base, factory and fields, or its named values. Obtained from TypeOf<T>() or
// TypeRegistry::Find(fullName); lives for the whole program.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/FieldInfo.h"

namespace engine {

class TypeInfo;

template <class T>
const TypeInfo& TypeOf();

struct EnumMember {
    std::string name;
    int64_t value;
};

class TypeInfo {
public:
    // Everything TypeOf<T>() collects; the constructor appends the base's fields after `ownFields`.
    struct Desc {
        std::string fullName;
        const std::type_info* type = nullptr;
        const ValueInfo* value = nullptr;
        const TypeInfo* base = nullptr;
        void* (*toBase)(void*) = nullptr;
        std::shared_ptr<void> (*create)() = nullptr;
        std::vector<FieldInfo> ownFields;
        bool isEnum = false;
        std::vector<EnumMember> enumMembers;
    };

    explicit TypeInfo(Desc desc);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // "Game.Config.ShopConfig"
    const std::string& FullName() const { return fullName_; }
    // "ShopConfig"
    std::string_view Name() const;
    // "Game.Config"; empty for a type outside any namespace.
    std::string_view Namespace() const;
    const std::type_info& CppType() const { return *type_; }
    const ValueInfo& Value() const { return *value_; }
    bool IsEnum() const { return isEnum_; }

    const TypeInfo* Base() const { return base_; }
    // Strict, as C#'s Type.IsSubclassOf: a type is not its own subclass.
    bool IsSubclassOf(const TypeInfo& other) const;
    bool IsSameOrSubclassOf(const TypeInfo& other) const { return this == &other || IsSubclassOf(other); }

    // False for abstract types and types without a public default constructor.
    bool CanCreate() const { return create_ != nullptr; }
    // A default-constructed object of this exact type, or null when it cannot be created.
    std::shared_ptr<void> Create() const { return create_ ? create_() : nullptr; }
    // As Create, viewed as base B; null when this type is not B or derived from it.
    template <class B>
    std::shared_ptr<B> CreateAs() const;

    // Own fields in declaration order, then the base's (recursively).
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;

    // Converts a pointer to this type into a pointer to the sub-object of `target`
    // (this type or one of its bases); null when `target` is not in the chain.
    const void* UpcastTo(const TypeInfo& target, const void* obj) const;
    void* UpcastTo(const TypeInfo& target, void* obj) const;

    const std::vector<EnumMember>& EnumMembers() const { return enumMembers_; }
    // Accepts a member name (case-sensitive) or an integer in decimal, as C#'s Enum.TryParse.
    bool TryParseEnum(std::string_view text, int64_t& value) const;
    // The first member with this value, or the number itself when none has it.
    std::string EnumToString(int64_t value) const;

private:
    std::string fullName_;
    const std::type_info* type_;
    const ValueInfo* value_;
    const TypeInfo* base_;
    void* (*toBase_)(void*);
    std::shared_ptr<void> (*create_)();
    std::vector<FieldInfo> fields_;
    bool isEnum_;
    std::vector<EnumMember> enumMembers_;
};

template <class B>
std::shared_ptr<B> TypeInfo::CreateAs() const {
    const TypeInfo& target = TypeOf<B>();
    if (!IsSameOrSubclassOf(target)) return nullptr;
    std::shared_ptr<void> object = Create();
    if (!object) return nullptr;
    B* view = static_cast<B*>(UpcastTo(target, object.get()));
    return std::shared_ptr<B>(std::move(object), view);
}

}  // namespace engine
