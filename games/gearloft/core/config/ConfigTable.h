#pragma once
// ConfigTable: the rows of one configuration table by key, in the order they were read.
// The rows sit in one vector and an index by key finds them; the index's type depends on the
// key only, so the two hundred tables of ConfigMgr share it and a source that includes
// ConfigMgr.h instantiates little per row type.
//
//   ConfigTable<int32_t, CarTypeConfig> cars;
//   cars.emplace(101, row);
//   if (auto it = cars.find(101); it != cars.end()) use(it->second);
//   for (const auto& [id, car] : cars) ...;   // in reading order
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Proj_Gearloft {

template <class K, class Row>
class ConfigTable {
public:
    using key_type = K;
    using mapped_type = std::shared_ptr<Row>;
    using value_type = std::pair<K, std::shared_ptr<Row>>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return rows_.begin(); }
    iterator end() { return rows_.end(); }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    // The first and the last row read; the table must not be empty.
    const value_type& front() const { return rows_.front(); }
    const value_type& back() const { return rows_.back(); }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() {
        rows_.clear();
        index_.clear();
    }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? rows_.end() : rows_.begin() + it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? rows_.end() : rows_.begin() + it->second;
    }
    size_t count(const K& key) const { return index_.count(key); }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    // Throws std::out_of_range for a key the table does not hold.
    mapped_type& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("ConfigTable::at: no such key");
        return it->second;
    }
    const mapped_type& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("ConfigTable::at: no such key");
        return it->second;
    }
    // An absent key is added last, with no row.
    mapped_type& operator[](const K& key) { return emplace(key, nullptr).first->second; }

    // Adds the row last unless the key is held already; the iterator points at the key's row.
    template <class V>
    std::pair<iterator, bool> emplace(const K& key, V&& row) {
        auto [it, added] = index_.emplace(key, static_cast<uint32_t>(rows_.size()));
        if (!added) return {rows_.begin() + it->second, false};
        rows_.emplace_back(key, std::forward<V>(row));
        return {rows_.end() - 1, true};
    }
    // Removes the key's row, keeping the others in order; how many were removed (0 or 1).
    size_t erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        const uint32_t at = it->second;
        index_.erase(it);
        rows_.erase(rows_.begin() + at);
        for (auto& [k, position] : index_) {
            if (position > at) --position;
        }
        return 1;
    }

private:
    std::vector<value_type> rows_;
    std::unordered_map<K, uint32_t> index_;
};

}  // namespace Proj_Gearloft
