#pragma once
// Reflection declarations for records and enums.
//
//   struct ShopConfig : BaseConfig {
//       int id = 0;
//       std::string name;
//       std::vector<int> prices;
//       Quality quality = Quality::Low;
//       REFLECT(ShopConfig, "Game.Config.ShopConfig", BaseConfig, FIELD(id), FIELD(name), FIELD(prices),
//               FIELD(quality))
//   };
//   REFLECT_ENUM(Quality, "Game.Quality", Low, Mid, High)   // in the enum's own namespace
//
// REFLECT goes inside the class (it leaves the access at public); the base is the reflected
// base class, or void for a root (REFLECT_ROOT is the short form). Fields are the type's own
// public fields in declaration order; inherited fields come from the base's declaration.
// FIELD_OPTIONAL(name) declares a field that a stored record may lack because it joined the
// record after such records were written: a reader leaves it at its initial value. Every other
// field is one the writer always writes, so a reader takes its absence as damage.
// Each reflected record also needs REFLECT_DEFINE(Type) in one source file (the header's own .cpp,
// or right after the class when it is declared in a source): the reflection is built there only,
// so a file that merely includes a row type pays nothing for it. The header's REFLECT still makes
// every program that includes it link and register that definition.
// REFLECT_ENUM lists the members by name; REFLECT_NESTED_ENUM is the same for an enum declared
// inside a class, written inside that class.
#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueInfo.h"

#define REFLECT(Type, FullName, Base, ...)                          \
public:                                                             \
    using EngineReflectSelf = Type;                                 \
    using EngineReflectBase = Base;                                 \
    static const char* EngineReflectFullName() {                    \
        return FullName;                                            \
    }                                                               \
    template <class EngineReflectT = Type>                          \
    static std::vector<::engine::FieldInfo> EngineReflectFields() { \
        return {__VA_ARGS__};                                       \
    }                                                               \
    static const ::engine::TypeInfo& EngineReflectType();           \
    static inline const bool engineReflectRegistered_ = (EngineReflectType(), true);

// In one source file per reflected record: defines its reflection and registers it at start-up.
#define ENGINE_REFLECT_CONCAT2(a, b) a##b
#define ENGINE_REFLECT_CONCAT(a, b) ENGINE_REFLECT_CONCAT2(a, b)
#define REFLECT_DEFINE(Type)                                            \
    const ::engine::TypeInfo& Type::EngineReflectType() {              \
        return ::engine::detail::DefineType<Type>();                   \
    }                                                                   \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CONCAT(engineReflectDefined_, __COUNTER__) = \
        (Type::EngineReflectType(), true);

#define REFLECT_ROOT(Type, FullName, ...) REFLECT(Type, FullName, void, __VA_ARGS__)

#define FIELD(name) ::engine::detail::MakeField<EngineReflectT, &EngineReflectT::name>(#name)
#define FIELD_NAMED(member, name) ::engine::detail::MakeField<EngineReflectT, &EngineReflectT::member>(name)
// A field that stored records may lack (FieldInfo::IsOptional): it keeps its initial value.
#define FIELD_OPTIONAL(name) ::engine::detail::MakeField<EngineReflectT, &EngineReflectT::name>(#name, true)

#define ENGINE_REFLECT_ENUM_IMPL(prefix, Enum, FullName, ...)           \
    prefix const ::engine::detail::EnumDesc& EngineReflectEnum(Enum*) { \
        static const ::engine::detail::EnumDesc desc =                  \
            ::engine::detail::MakeEnumDesc(FullName, #__VA_ARGS__, [] { \
                using enum Enum;                                        \
                return std::vector<Enum>{__VA_ARGS__};                  \
            }());                                                       \
        return desc;                                                    \
    }

#define REFLECT_ENUM(Enum, FullName, ...)                         \
    ENGINE_REFLECT_ENUM_IMPL(inline, Enum, FullName, __VA_ARGS__) \
    inline const bool engineReflectEnumRegistered_##Enum = (::engine::TypeOf<Enum>(), true);

#define REFLECT_NESTED_ENUM(Enum, FullName, ...)                  \
    ENGINE_REFLECT_ENUM_IMPL(friend, Enum, FullName, __VA_ARGS__) \
    static inline const bool engineReflectEnumRegistered_##Enum = ::engine::detail::RegisterLater<Enum>();

namespace engine {

namespace detail {

template <class T>
concept ReflectedRecord = requires {
    typename T::EngineReflectSelf;
}
&&std::same_as<typename T::EngineReflectSelf, T>;

template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T* p) {
    EngineReflectEnum(p);
};

template <class T>
struct VectorTraits : std::false_type {};
template <class E, class A>
struct VectorTraits<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct OptionalTraits : std::false_type {};
template <class E>
struct OptionalTraits<std::optional<E>> : std::true_type {
    using Element = E;
};

template <class T>
struct MapTraits : std::false_type {};
template <class K, class V, class... Rest>
struct MapTraits<std::map<K, V, Rest...>> : std::true_type {};
template <class K, class V, class... Rest>
struct MapTraits<std::unordered_map<K, V, Rest...>> : std::true_type {};
template <class K, class V, class... Rest>
struct MapTraits<tsl::ordered_map<K, V, Rest...>> : std::true_type {};

template <class T>
constexpr FieldKind ScalarKindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return FieldKind::Bool;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4) {
        return FieldKind::Int32;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
        return FieldKind::Int64;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                         !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                         !std::is_same_v<T, char32_t>) {
        // Plain char is text; other integers (int8_t, uint16_t, uint32_t, ...) are numbers.
        return FieldKind::Integer;
    } else if constexpr (std::is_same_v<T, float>) {
        return FieldKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return FieldKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return FieldKind::String;
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        return FieldKind::BigInteger;
    } else if constexpr (std::is_enum_v<T>) {
        return FieldKind::Enum;
    } else {
        return FieldKind::Other;
    }
}

template <class K>
constexpr bool IsMapKey() {
    constexpr FieldKind kind = ScalarKindOf<K>();
    return kind == FieldKind::String || kind == FieldKind::Int32 || kind == FieldKind::Int64 ||
           kind == FieldKind::Enum;
}

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (ScalarKindOf<T>() != FieldKind::Other) {
        return ScalarKindOf<T>();
    } else if constexpr (VectorTraits<T>::value) {
        // std::vector<bool> has no addressable elements.
        return std::is_same_v<typename VectorTraits<T>::Element, bool> ? FieldKind::Other : FieldKind::List;
    } else if constexpr (MapTraits<T>::value) {
        return IsMapKey<typename T::key_type>() ? FieldKind::Map : FieldKind::Other;
    } else if constexpr (OptionalTraits<T>::value) {
        return FieldKind::Optional;
    } else if constexpr (ReflectedRecord<T>) {
        return FieldKind::Record;
    } else {
        return FieldKind::Other;
    }
}

template <class T>
std::string TypeNameOf();

template <class T>
ValueInfo::Ops MakeOps();

struct EnumDesc {
    std::string fullName;
    std::vector<EnumMember> members;
};

// Pairs the stringised member list ("Low, Mid, High") with the values it named.
std::vector<std::string> SplitEnumNames(std::string_view names);

template <class E>
EnumDesc MakeEnumDesc(const char* fullName, const char* names, const std::vector<E>& values) {
    EnumDesc desc{fullName, {}};
    std::vector<std::string> split = SplitEnumNames(names);
    for (size_t i = 0; i < split.size() && i < values.size(); ++i) {
        desc.members.push_back({std::move(split[i]), static_cast<int64_t>(values[i])});
    }
    return desc;
}

template <class E>
bool RegisterLater();

template <class T>
TypeInfo::Desc Describe() {
    TypeInfo::Desc desc;
    desc.type = &typeid(T);
    desc.value = &ValueInfoOf<T>();
    if constexpr (ReflectedEnum<T>) {
        const EnumDesc& source = EngineReflectEnum(static_cast<T*>(nullptr));
        desc.fullName = source.fullName;
        desc.isEnum = true;
        desc.enumMembers = source.members;
    } else {
        desc.fullName = T::EngineReflectFullName();
        using B = typename T::EngineReflectBase;
        if constexpr (!std::is_void_v<B>) {
            static_assert(ReflectedRecord<B>,
                          "REFLECT: the base must itself be declared with REFLECT (or be void)");
            static_assert(std::is_base_of_v<B, T>, "REFLECT: the base must be a base class of the type");
            desc.base = &TypeOf<B>();
            desc.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        }
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            desc.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        desc.ownFields = T::EngineReflectFields();
    }
    return desc;
}

template <class Self, auto Member>
FieldInfo MakeField(const char* name, bool optional = false) {
    using Declared = std::remove_reference_t<decltype(std::declval<Self&>().*Member)>;
    using Value = std::remove_cv_t<Declared>;
    FieldInfo::AddressFn address = [](void* obj) -> void* {
        return const_cast<void*>(static_cast<const void*>(&(static_cast<Self*>(obj)->*Member)));
    };
    return FieldInfo(name, ValueInfoOf<Value>(), address, std::is_const_v<Declared>, optional);
}

}  // namespace detail

namespace detail {
template <class T>
const TypeInfo& DefineType();
}

template <class T>
const ValueInfo& ValueInfoOf() {
    static const ValueInfo info(detail::MakeOps<std::remove_cv_t<T>>());
    return info;
}

// The reflection of a type declared with REFLECT or REFLECT_ENUM; registers it on first use.
template <class T>
const TypeInfo& TypeOf() {
    static_assert(detail::ReflectedRecord<T> || detail::ReflectedEnum<T>,
                  "TypeOf<T>: T needs REFLECT(...) in its class body, or REFLECT_ENUM(...) beside the enum");
    if constexpr (detail::ReflectedRecord<T>) {
        return T::EngineReflectType();
    } else {
        return detail::DefineType<T>();
    }
}

namespace detail {
template <class T>
const TypeInfo& DefineType() {
    static const TypeInfo info(detail::Describe<T>());
    static const bool registered = (TypeRegistry::Add(info), true);
    (void)registered;
    return info;
}
}  // namespace detail

// Registers T now, so a lookup by name finds it even when nothing else referenced it.
template <class T>
const TypeInfo& RegisterType() {
    return TypeOf<T>();
}

template <class... T>
void RegisterTypes() {
    (TypeOf<T>(), ...);
}

// The reflection of the object's dynamic type (for polymorphic types), or null if it is not registered.
template <class T>
const TypeInfo* RuntimeTypeOf(const T& obj) {
    return TypeRegistry::Find(typeid(obj));
}

// The address of the complete object, the form ToJson(TypeInfo, ptr) and FieldInfo expect.
template <class T>
const void* MostDerived(const T* obj) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(obj);
    } else {
        return obj;
    }
}

template <class E>
requires detail::ReflectedEnum<E> std::string EnumName(E value) {
    return TypeOf<E>().EnumToString(static_cast<int64_t>(value));
}

template <class E>
requires detail::ReflectedEnum<E>
bool TryParseEnum(std::string_view text, E& out) {
    int64_t number = 0;
    if (!TypeOf<E>().TryParseEnum(text, number)) return false;
    return ValueInfoOf<E>().SetEnumValue(&out, number);
}

namespace detail {

template <class E>
bool RegisterLater() {
    TypeOf<E>();
    return true;
}

template <class T>
std::string TypeNameOf() {
    constexpr FieldKind kind = KindOf<T>();
    if constexpr (kind == FieldKind::Int32) {
        return "int";
    } else if constexpr (kind == FieldKind::Int64) {
        return "long";
    } else if constexpr (kind == FieldKind::Integer) {
        if constexpr (std::is_signed_v<T>) {
            return sizeof(T) == 1 ? "sbyte" : "short";
        } else {
            return sizeof(T) == 1 ? "byte" : sizeof(T) == 2 ? "ushort" : sizeof(T) == 4 ? "uint" : "ulong";
        }
    } else if constexpr (kind == FieldKind::Float) {
        return "float";
    } else if constexpr (kind == FieldKind::Double) {
        return "double";
    } else if constexpr (kind == FieldKind::Bool) {
        return "bool";
    } else if constexpr (kind == FieldKind::String) {
        return "string";
    } else if constexpr (kind == FieldKind::BigInteger) {
        return "BigInteger";
    } else if constexpr (kind == FieldKind::List) {
        return "List<" + TypeNameOf<typename T::value_type>() + ">";
    } else if constexpr (kind == FieldKind::Map) {
        return "Dictionary<" + TypeNameOf<typename T::key_type>() + ", " +
               TypeNameOf<typename T::mapped_type>() + ">";
    } else if constexpr (kind == FieldKind::Optional) {
        return TypeNameOf<typename T::value_type>() + "?";
    } else if constexpr (ReflectedRecord<T> || ReflectedEnum<T>) {
        return TypeOf<T>().FullName();
    } else {
        return DemangledName(typeid(T));
    }
}

template <class T>
ValueInfo::Ops MakeOps() {
    constexpr FieldKind kind = KindOf<T>();
    ValueInfo::Ops ops;
    ops.kind = kind;
    ops.type = &typeid(T);
    ops.typeName = &TypeNameOf<T>;
    ops.anyData = [](const std::any& any) -> const void* { return std::any_cast<T>(&any); };
    ops.get = [](const void* p) -> Box {
        if constexpr (std::is_copy_constructible_v<T>) {
            return Box(*static_cast<const T*>(p));
        } else {
            return Box();
        }
    };
    if constexpr (kind == FieldKind::Optional) {
        using E = typename T::value_type;
        ops.element = []() -> const ValueInfo* { return &ValueInfoOf<E>(); };
        ops.set = [](void* p, const Box& box) -> bool {
            T& target = *static_cast<T*>(p);
            if (box.IsEmpty()) {
                target.reset();
                return true;
            }
            if (box.TryConvert(target)) return true;
            if constexpr (std::is_default_constructible_v<E>) {
                E inner{};
                if (!ValueInfoOf<E>().Set(&inner, box)) return false;
                target = std::move(inner);
                return true;
            } else {
                return false;
            }
        };
        ops.size = [](const void* p) -> size_t { return static_cast<const T*>(p)->has_value() ? 1 : 0; };
        ops.at = [](const void* p, size_t) -> const void* { return &**static_cast<const T*>(p); };
        ops.clear = [](void* p) { static_cast<T*>(p)->reset(); };
        if constexpr (std::is_default_constructible_v<E>) {
            ops.emplace = [](void* p) -> void* { return &static_cast<T*>(p)->emplace(); };
        }
    } else {
        ops.set = [](void* p, const Box& box) -> bool { return box.TryConvert(*static_cast<T*>(p)); };
    }
    if constexpr (kind == FieldKind::List) {
        using E = typename T::value_type;
        ops.element = []() -> const ValueInfo* { return &ValueInfoOf<E>(); };
        ops.size = [](const void* p) -> size_t { return static_cast<const T*>(p)->size(); };
        ops.at = [](const void* p, size_t i) -> const void* { return &(*static_cast<const T*>(p))[i]; };
        ops.clear = [](void* p) { static_cast<T*>(p)->clear(); };
        if constexpr (std::is_default_constructible_v<E>) {
            ops.append = [](void* p) -> void* { return &static_cast<T*>(p)->emplace_back(); };
        }
    }
    if constexpr (kind == FieldKind::Map) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        ops.element = []() -> const ValueInfo* { return &ValueInfoOf<V>(); };
        ops.key = []() -> const ValueInfo* { return &ValueInfoOf<K>(); };
        ops.size = [](const void* p) -> size_t { return static_cast<const T*>(p)->size(); };
        ops.clear = [](void* p) { static_cast<T*>(p)->clear(); };
        ops.entries = [](const void* p, std::vector<std::pair<const void*, const void*>>& out) {
            for (const auto& entry : *static_cast<const T*>(p)) out.emplace_back(&entry.first, &entry.second);
        };
        if constexpr (std::is_default_constructible_v<V>) {
            ops.insert = [](void* p, const Box& keyBox) -> void* {
                K key{};
                if (!keyBox.TryConvert(key)) return nullptr;
                return &(*static_cast<T*>(p))[key];
            };
        }
    }
    if constexpr (kind == FieldKind::Enum) {
        using U = std::underlying_type_t<T>;
        ops.enumGet = [](const void* p) -> int64_t {
            return static_cast<int64_t>(*static_cast<const T*>(p));
        };
        ops.enumSet = [](void* p, int64_t number) -> bool {
            U value{};
            if (!Box(number).TryConvert(value)) return false;
            *static_cast<T*>(p) = static_cast<T>(value);
            return true;
        };
    }
    if constexpr (ReflectedRecord<T> || ReflectedEnum<T>) {
        ops.reflected = []() -> const TypeInfo* { return &TypeOf<T>(); };
    }
    return ops;
}

}  // namespace detail

}  // namespace engine
