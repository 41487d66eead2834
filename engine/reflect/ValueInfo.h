#pragma once
// ValueInfo: what the reflection layer knows about one C++ value type as it appears
// in a field, a list element, a map entry or a box: its kind, readable type name,
// element types, and type-erased access. Every pointer argument points at a value of
// exactly this type. One instance per type, made by ValueInfoOf<T>() (Reflect.h).
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Box;
class TypeInfo;

enum class FieldKind {
    Int32,
    Int64,
    Float,
    Double,
    Bool,
    String,
    Enum,
    BigInteger,
    List,
    Map,
    Record,
    Optional,
    // Any other whole-number type: 8- and 16-bit, and every unsigned one. Read and written
    // through a Box, which checks the range.
    Integer,
    Other
};

std::string_view ToString(FieldKind kind);

class ValueInfo {
public:
    // Filled by ValueInfoOf<T>(); an operation a kind does not have stays null.
    struct Ops {
        FieldKind kind = FieldKind::Other;
        const std::type_info* type = nullptr;
        std::string (*typeName)() = nullptr;
        const ValueInfo* (*element)() = nullptr;
        const ValueInfo* (*key)() = nullptr;
        const TypeInfo* (*reflected)() = nullptr;
        const void* (*anyData)(const std::any&) = nullptr;
        Box (*get)(const void*) = nullptr;
        bool (*set)(void*, const Box&) = nullptr;
        size_t (*size)(const void*) = nullptr;
        const void* (*at)(const void*, size_t) = nullptr;
        void (*clear)(void*) = nullptr;
        void* (*append)(void*) = nullptr;
        void (*entries)(const void*, std::vector<std::pair<const void*, const void*>>&) = nullptr;
        void* (*insert)(void*, const Box&) = nullptr;
        void* (*emplace)(void*) = nullptr;
        int64_t (*enumGet)(const void*) = nullptr;
        bool (*enumSet)(void*, int64_t) = nullptr;
    };

    explicit ValueInfo(const Ops& ops) : ops_(ops) {}
    ValueInfo(const ValueInfo&) = delete;
    ValueInfo& operator=(const ValueInfo&) = delete;

    FieldKind Kind() const { return ops_.kind; }
    const std::type_info& CppType() const { return *ops_.type; }
    // C#-style: "int", "string", "List<int>", "Dictionary<string, Game.Item>", "int?", or a reflected full
    // name.
    std::string TypeName() const { return ops_.typeName(); }
    // List element, Map value or Optional inner type; null for other kinds.
    const ValueInfo* Element() const { return ops_.element ? ops_.element() : nullptr; }
    // Map key type; null for other kinds.
    const ValueInfo* Key() const { return ops_.key ? ops_.key() : nullptr; }
    // The reflected type of a Record, or of an Enum declared with REFLECT_ENUM; otherwise null.
    const TypeInfo* Type() const { return ops_.reflected ? ops_.reflected() : nullptr; }

    // A copy of the value, boxed with its exact type (empty for types that cannot be copied).
    Box Get(const void* value) const;
    // Assigns from a box of the same type, or converts between number kinds when the value fits.
    bool Set(void* value, const Box& box) const { return ops_.set && ops_.set(value, box); }

    // List, Map: element count; Optional: 0 or 1.
    size_t Size(const void* value) const { return ops_.size ? ops_.size(value) : 0; }
    // List: the element at `index` (null when out of range).
    const void* At(const void* list, size_t index) const;
    // List, Map: remove everything; Optional: reset.
    void Clear(void* value) const {
        if (ops_.clear) ops_.clear(value);
    }
    // List: appends a default element and returns it.
    void* Append(void* list) const { return ops_.append ? ops_.append(list) : nullptr; }
    // Map: (key, value) pairs in the map's own iteration order.
    std::vector<std::pair<const void*, const void*>> Entries(const void* map) const;
    // Map: the value slot for `key` (converted to the key type), made if missing; null if the key does not
    // fit.
    void* Insert(void* map, const Box& key) const { return ops_.insert ? ops_.insert(map, key) : nullptr; }
    // Optional: the held value or null.
    const void* OptionalValue(const void* optional) const {
        return Size(optional) ? At(optional, 0) : nullptr;
    }
    // Optional: makes it hold a default value and returns it.
    void* Emplace(void* optional) const { return ops_.emplace ? ops_.emplace(optional) : nullptr; }
    // Enum: the underlying value.
    int64_t EnumValue(const void* value) const { return ops_.enumGet ? ops_.enumGet(value) : 0; }
    // Enum: false when `number` does not fit the underlying type.
    bool SetEnumValue(void* value, int64_t number) const {
        return ops_.enumSet && ops_.enumSet(value, number);
    }

    // The address of the value held by `any`, which must hold exactly this type.
    const void* AnyData(const std::any& any) const { return ops_.anyData(any); }

private:
    Ops ops_;
};

// A readable C++ name for types that are not reflected.
std::string DemangledName(const std::type_info& type);

}  // namespace engine
