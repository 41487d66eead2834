#include "engine/reflect/TypeInfo.h"

#include <charconv>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

TypeInfo::TypeInfo(Desc desc)
    : fullName_(std::move(desc.fullName)),
      type_(desc.type),
      value_(desc.value),
      base_(desc.base),
      toBase_(desc.toBase),
      create_(desc.create),
      fields_(std::move(desc.ownFields)),
      isEnum_(desc.isEnum),
      enumMembers_(std::move(desc.enumMembers)) {
    for (FieldInfo& field : fields_) {
        field.declaring_ = this;
        field.holder_ = this;
    }
    if (base_ != nullptr) {
        for (FieldInfo inherited : base_->Fields()) {
            inherited.holder_ = this;
            fields_.push_back(std::move(inherited));
        }
    }
}

std::string_view TypeInfo::Name() const {
    const size_t dot = fullName_.rfind('.');
    return dot == std::string::npos ? std::string_view(fullName_)
                                    : std::string_view(fullName_).substr(dot + 1);
}

std::string_view TypeInfo::Namespace() const {
    const size_t dot = fullName_.rfind('.');
    return dot == std::string::npos ? std::string_view() : std::string_view(fullName_).substr(0, dot);
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* type = base_; type != nullptr; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields_) {
        if (field.Name() == name) return &field;
    }
    return nullptr;
}

void* TypeInfo::UpcastTo(const TypeInfo& target, void* obj) const {
    const TypeInfo* type = this;
    while (type != &target) {
        if (type->base_ == nullptr || obj == nullptr) return nullptr;
        obj = type->toBase_(obj);
        type = type->base_;
    }
    return obj;
}

const void* TypeInfo::UpcastTo(const TypeInfo& target, const void* obj) const {
    return UpcastTo(target, const_cast<void*>(obj));
}

bool TypeInfo::TryParseEnum(std::string_view text, int64_t& value) const {
    text = Trim(text);
    for (const EnumMember& member : enumMembers_) {
        if (member.name == text) {
            value = member.value;
            return true;
        }
    }
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    value = number;
    return true;
}

std::string TypeInfo::EnumToString(int64_t value) const {
    for (const EnumMember& member : enumMembers_) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

}  // namespace engine
