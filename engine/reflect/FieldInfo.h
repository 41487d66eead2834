#pragma once
// FieldInfo: one public field of a reflected type, declared with FIELD(name) inside REFLECT.
// `obj` arguments point at an object of the type whose Fields() list this entry came from
// (inherited entries adjust to the base sub-object themselves).
#include <string>

#include "engine/reflect/ValueInfo.h"

namespace engine {

class FieldInfo {
public:
    using AddressFn = void* (*)(void* declaringObject);

    FieldInfo(std::string name, const ValueInfo& value, AddressFn address, bool readOnly, bool optional = false)
        : name_(std::move(name)), value_(&value), address_(address), readOnly_(readOnly), optional_(optional) {}

    const std::string& Name() const { return name_; }
    FieldKind Kind() const { return value_->Kind(); }
    std::string TypeName() const { return value_->TypeName(); }
    const ValueInfo& Value() const { return *value_; }
    // List element, Map value, Optional inner type.
    const ValueInfo* Element() const { return value_->Element(); }
    const ValueInfo* Key() const { return value_->Key(); }
    // The reflected type of a Record or reflected Enum field.
    const TypeInfo* FieldType() const { return value_->Type(); }
    // The type that declares the field (a base for inherited entries).
    const TypeInfo& DeclaringType() const { return *declaring_; }
    bool IsReadOnly() const { return readOnly_; }
    // Declared with FIELD_OPTIONAL: a stored record may lack it (it joined the record after files
    // were written without it), and then it keeps the value the record's constructor gives it.
    bool IsOptional() const { return optional_; }

    const void* Address(const void* obj) const;
    void* Address(void* obj) const;
    // The field's value boxed with its exact type.
    Box GetValue(const void* obj) const;
    // False, leaving the field unchanged, when the box's value does not convert or fit.
    bool SetValue(void* obj, const Box& value) const;

private:
    friend class TypeInfo;

    std::string name_;
    const ValueInfo* value_;
    AddressFn address_;
    bool readOnly_;
    bool optional_;
    const TypeInfo* declaring_ = nullptr;
    const TypeInfo* holder_ = nullptr;
};

}  // namespace engine
