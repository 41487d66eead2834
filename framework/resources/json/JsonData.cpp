/*
 * Stores one parse-tree node as a vector of members, so insertion order and element positions come
 * from the vector itself. Keyed reads and writes go through Find, which gives a position or kNone;
 * positions hold because members are only appended, or cleared all at once by the list form of
 * SetValue. The hash index, cached key order and repeated keys share one lazily made Lookup that
 * has to stay in step with the vector. Const calls may create or fill it, so concurrent readers of
 * one node need outside synchronisation.
 */
#include "framework/resources/json/JsonData.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "framework/resources/json/DataType.h"

namespace GameFrame {

JsonData::JsonData() = default;
JsonData::~JsonData() = default;

JsonData::Lookup& JsonData::lookup() const {
    if (!lookup_) lookup_ = std::make_unique<Lookup>();
    return *lookup_;
}

void JsonData::SetScalar(std::string text) {
    value_ = std::move(text);
    type_ = DataType::STRING;
}

// A char pointer passed to SetScalar would convert to bool here rather than to std::string, so
// text has to arrive as a std::string.
void JsonData::SetScalar(bool value) {
    value_ = value;
    type_ = DataType::BOOL;
}

void JsonData::SetScalar(double value, std::string token) {
    value_ = value;
    numberToken_ = std::move(token);
    type_ = DataType::NUMBER;
}

std::string JsonData::KeyText(const Member& member) {
    return member.isIndex ? std::to_string(member.index) : member.text;
}

size_t JsonData::Find(const Key& key) const {
    if (const int32_t* index = std::get_if<int32_t>(&key)) {
        // Arrays hold element i at position i.
        if (*index >= 0 && static_cast<size_t>(*index) < members_.size()) {
            const Member& m = members_[static_cast<size_t>(*index)];
            if (m.isIndex && m.index == *index) return static_cast<size_t>(*index);
        }
        // Integer keys can sit out of position: SetValue with key 5 on an empty node stores it at
        // position 0, and only this scan finds it.
        for (size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].isIndex && members_[i].index == *index) return i;
        }
        return kNone;
    }
    return Find(std::string_view(std::get<std::string>(key)));
}

size_t JsonData::Find(std::string_view key) const {
    if (members_.size() <= kLinearSearch) {
        for (size_t i = 0; i < members_.size(); ++i) {
            if (!members_[i].isIndex && members_[i].text == key) return i;
        }
        return kNone;
    }
    BuildIndex();
    auto& index = lookup_->textIndex;
    auto found = index.find(std::string(key));
    return found == index.end() ? kNone : found->second;
}

void JsonData::BuildIndex() const {
    auto& index = lookup().textIndex;
    // An empty index counts as not built. Once it is filled, SetValue enters each new text key, so
    // returning early misses none.
    if (!index.empty()) return;
    index.reserve(members_.size());
    for (size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i].isIndex) index.emplace(members_[i].text, i);
    }
}

void JsonData::SetValue(const Key& key, std::unique_ptr<JsonData> node) {
    // An equal key keeps its place; a new one joins the end, so building a large node stays linear.
    const size_t at = Find(key);
    if (at != kNone) {
        members_[at].node = std::move(node);
        return;
    }
    // Most objects are records of a few fields: one allocation holds them.
    if (members_.empty()) members_.reserve(4);
    Member& added = members_.emplace_back();
    if (const int32_t* index = std::get_if<int32_t>(&key)) {
        added.isIndex = true;
        added.index = *index;
    } else {
        added.text = std::get<std::string>(key);
        // Up to 16 members there is no index and this does nothing. With text keys throughout, the
        // first text lookup among 17 builds it whole, and an 18th member is then entered here with
        // position 17.
        if (lookup_ && !lookup_->textIndex.empty()) lookup_->textIndex.emplace(added.text, members_.size() - 1);
    }
    added.node = std::move(node);
}

void JsonData::SetValue(std::vector<std::unique_ptr<JsonData>> nodes) {
    type_ = DataType::ARRAY;
    count_ = static_cast<int32_t>(nodes.size());
    members_.clear();
    // The old index, key order and repeated marks describe the cleared members, so they go too.
    lookup_.reset();
    members_.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        Member& m = members_.emplace_back();
        m.isIndex = true;
        m.index = static_cast<int32_t>(i);
        m.node = std::move(nodes[i]);
    }
}

void JsonData::AppendElement(std::unique_ptr<JsonData> node) {
    // Converting clears existing members and sets count_ to 0, so the first element gets index 0.
    if (type_ != DataType::ARRAY) SetValue(std::vector<std::unique_ptr<JsonData>>());
    if (members_.empty()) members_.reserve(4);
    Member& m = members_.emplace_back();
    m.isIndex = true;
    m.index = count_++;
    m.node = std::move(node);
}

void JsonData::MarkRepeated(std::string_view key) {
    if (!IsRepeated(key)) lookup().repeated.emplace_back(key);
}

bool JsonData::IsRepeated(std::string_view key) const {
    if (!lookup_) return false;
    return std::find(lookup_->repeated.begin(), lookup_->repeated.end(), key) != lookup_->repeated.end();
}

const JsonData* JsonData::Get(const Key& key) const {
    const size_t at = Find(key);
    return at == kNone ? nullptr : members_[at].node.get();
}

JsonData* JsonData::Get(const Key& key) {
    const size_t at = Find(key);
    return at == kNone ? nullptr : members_[at].node.get();
}

const JsonData* JsonData::Get(std::string_view key) const {
    const size_t at = Find(key);
    return at == kNone ? nullptr : members_[at].node.get();
}

const std::vector<std::string>& JsonData::KeyOrder() const {
    auto& order = lookup().keyOrder;
    // Comparing sizes is enough to spot a stale cache: replacing a member leaves its key alone,
    // and clearing the members drops the whole Lookup. A later rebuild changes the list behind
    // references already handed out.
    if (order.size() != members_.size()) {
        order.clear();
        order.reserve(members_.size());
        for (const Member& m : members_) order.push_back(KeyText(m));
    }
    return order;
}

std::optional<std::vector<std::string>> JsonData::GetKeys() const {
    if (type_ != DataType::OBJECT) return std::nullopt;
    return KeyOrder();
}

std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
    if (type_ != DataType::ARRAY) return std::nullopt;
    std::vector<const JsonData*> list;
    for (int32_t i = 0; i < count_; ++i) {
        // With element i at position i, Find succeeds at its first test and the loop stays linear.
        const size_t at = Find(Key(i));
        if (at != kNone) list.push_back(members_[at].node.get());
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
