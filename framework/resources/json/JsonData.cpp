#include "framework/resources/json/JsonData.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "framework/resources/json/DataType.h"

namespace GameFrame {

void JsonData::SetScalar(std::string text) {
    value_ = std::move(text);
    type_ = DataType::STRING;
}

void JsonData::SetScalar(bool value) {
    value_ = value;
    type_ = DataType::BOOL;
}

void JsonData::SetScalar(double value, std::string token) {
    value_ = value;
    numberToken_ = std::move(token);
    type_ = DataType::NUMBER;
}

std::string JsonData::KeyText(const Key& key) {
    if (const int32_t* index = std::get_if<int32_t>(&key)) return std::to_string(*index);
    return std::get<std::string>(key);
}

void JsonData::SetValue(const Key& key, std::unique_ptr<JsonData> node) {
    // Only a new key joins the order list, so building a large node stays linear.
    bool added = members_.insert_or_assign(key, std::move(node)).second;
    if (added) keyOrder_.push_back(KeyText(key));
}

void JsonData::SetValue(std::vector<std::unique_ptr<JsonData>> nodes) {
    type_ = DataType::ARRAY;
    count_ = static_cast<int32_t>(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) SetValue(Key(static_cast<int32_t>(i)), std::move(nodes[i]));
}

const JsonData* JsonData::Get(const Key& key) const {
    auto found = members_.find(key);
    return found == members_.end() ? nullptr : found->second.get();
}

JsonData* JsonData::Get(const Key& key) {
    auto found = members_.find(key);
    return found == members_.end() ? nullptr : found->second.get();
}

std::optional<std::vector<std::string>> JsonData::GetKeys() const {
    if (type_ != DataType::OBJECT) return std::nullopt;
    return keyOrder_;
}

std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
    if (type_ != DataType::ARRAY) return std::nullopt;
    std::vector<const JsonData*> list;
    for (int32_t i = 0; i < count_; ++i) {
        auto found = members_.find(Key(i));
        if (found != members_.end()) list.push_back(found->second.get());
    }
    return list;
}

std::string JsonData::ToString() const {
    if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
    if (const double* number = std::get_if<double>(&value_)) return engine::cs::ToString(*number);
    return {};
}

}  // namespace GameFrame
