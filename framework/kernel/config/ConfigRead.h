#pragma once
// ConfigRead: the loader of configuration tables. A table is a text asset of the
// configuration bundle named after its row class (the short reflected name), holding a JSON
// array of rows; rows are keyed by their UniqueID. A game's configuration manager sets
// configRes once, then reads each table:
//
//   resources->LoadAsset("Data/Config", [](std::shared_ptr<ResourcesInfo> info) { ConfigRead::configRes =
//   info; }); tsl::ordered_map<int, ShopConfig> shops; ConfigRead::readConfig<ShopConfig>(shops); co_await
//   ConfigRead::waitLoadComplate();
//
// A dictionary is any map (std::map, unordered_map, tsl::ordered_map) keyed by ConfigKey, an
// integer or a text, holding T or std::shared_ptr<T>. Problems are logged with CLog::Error and
// the rows that could be read are kept; nothing throws.
#include <tsl/ordered_map.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Task.h"
#include "engine/reflect/Json.h"
#include "framework/kernel/config/BaseConfig.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace GameFrame {

template <class T>
concept ConfigRow = std::derived_from<T, BaseConfig> && std::default_initializable<T> && requires {
    engine::TypeOf<T>();
};

class ConfigRead {
public:
    // Key text to whole record text, in file order.
    using TextTable = tsl::ordered_map<std::string, std::string>;

    // The configuration bundle; absent until a game's configuration manager sets it.
    static inline std::shared_ptr<ResourcesInfo> configRes;

    // Counted: adds every row of table T under its key; the first row with a key wins.
    template <ConfigRow T, class Dict>
    static void readConfig(Dict& dictionary) {
        ++loadStartedCount_;
        const std::string name = TableName<T>();
        if (std::optional<std::string> text = LoadTableText(name)) AddRows<T>(name, *text, dictionary, true);
        ++loadFinishedCount_;
    }

    // Not counted: empties the dictionary, then adds every row. The text must be a bare array.
    template <ConfigRow T, class Dict>
    static void ReloadConfig(Dict& dictionary) {
        dictionary.clear();
        const std::string name = TableName<T>();
        if (std::optional<std::string> text = LoadTableText(name)) AddRows<T>(name, *text, dictionary, false);
    }

    // Not counted: the first row of a single-row table, or null.
    template <ConfigRow T>
    static std::shared_ptr<T> readConfigV() {
        const std::string name = TableName<T>();
        std::optional<std::string> text = LoadTableText(name);
        if (!text) return nullptr;
        return FirstRow<T>(name, *text);
    }

    // Counted: table T in the '^' form (see ParseCaretTable); nothing when it is missing.
    template <ConfigRow T>
    static std::optional<TextTable> readConfigB() {
        ++loadStartedCount_;
        const std::string name = TableName<T>();
        std::optional<TextTable> table;
        if (std::optional<std::string> text = LoadTableText(name)) table = ParseCaretTable(name, *text);
        ++loadFinishedCount_;
        return table;
    }

    // Completes at the first frame check that finds every counted load finished (at once when
    // they already are).
    static engine::Task<> waitLoadComplate();
    static bool IsLoadComplete() { return loadStartedCount_ == loadFinishedCount_; }
    static int32_t loadStartedCount() { return loadStartedCount_; }
    static int32_t loadFinishedCount() { return loadFinishedCount_; }

    // The asset name of table T: the row class's short name.
    template <ConfigRow T>
    static std::string TableName() {
        return std::string(engine::TypeOf<T>().Name());
    }

    // The parsing on text already loaded, as the readers use it. With cutBeforeBracket,
    // everything before the first "[" is ignored.
    template <ConfigRow T, class Dict>
    static void AddRows(const std::string& tableName, std::string_view text, Dict& dictionary,
                        bool cutBeforeBracket);
    template <ConfigRow T>
    static std::shared_ptr<T> FirstRow(const std::string& tableName, std::string_view text);
    // Records each end with "^"; a record's key is the text between its first ":" and its first
    // ",", without leading and trailing double quotes. Empty records and the piece after the
    // last "^" are skipped; a record without a key is reported and skipped; a repeated key
    // keeps its first record.
    static TextTable ParseCaretTable(const std::string& tableName, std::string_view text);

    // Rows of the array in the text, in order; rows that are not objects are reported and left
    // out, rows with fields of the wrong kind are reported and kept. False when there is no array.
    template <ConfigRow T>
    static bool ParseRows(const std::string& tableName, std::string_view text, bool cutBeforeBracket,
                          std::vector<T>& rows);

    static void ResetForTests();

private:
    // The text of the table's asset; logs and gives nothing when there is no bundle or no asset.
    static std::optional<std::string> LoadTableText(const std::string& tableName);
    // Where ReadRows puts the rows of one table: `reserve` is told the number of array
    // elements once, `add` appends a default row and gives its address for reading into.
    struct RowSink {
        void* rows;
        void (*reserve)(void* rows, size_t count);
        void* (*add)(void* rows);
    };
    // The JSON side of ParseRows, shared by every row type.
    static bool ReadRows(const std::string& tableName, std::string_view text, bool cutBeforeBracket,
                         const engine::TypeInfo& type, const RowSink& sink);
    static void LogBadRow(const std::string& tableName, size_t index, const std::vector<std::string>& fields);
    static void LogDuplicateKey(const std::string& tableName, const ConfigKey& key);
    static void LogKeyMismatch(const std::string& tableName, const ConfigKey& key);
    static void LogNoUniqueID(const std::string& tableName, const std::exception& error);

    template <class K>
    static std::optional<K> ToDictKey(const std::string& tableName, const ConfigKey& key);
    template <class V, class T>
    static V MakeValue(T&& row);

    static inline int32_t loadStartedCount_ = 0;
    static inline int32_t loadFinishedCount_ = 0;
};

template <ConfigRow T>
bool ConfigRead::ParseRows(const std::string& tableName, std::string_view text, bool cutBeforeBracket,
                           std::vector<T>& rows) {
    const RowSink sink{
        &rows,
        [](void* list, size_t count) {
            auto& typed = *static_cast<std::vector<T>*>(list);
            typed.reserve(typed.size() + count);
        },
        [](void* list) -> void* { return &static_cast<std::vector<T>*>(list)->emplace_back(); },
    };
    return ReadRows(tableName, text, cutBeforeBracket, engine::TypeOf<T>(), sink);
}

template <ConfigRow T, class Dict>
void ConfigRead::AddRows(const std::string& tableName, std::string_view text, Dict& dictionary,
                         bool cutBeforeBracket) {
    using Key = typename Dict::key_type;
    using Value = typename Dict::mapped_type;
    std::vector<T> rows;
    if (!ParseRows<T>(tableName, text, cutBeforeBracket, rows)) return;
    for (T& row : rows) {
        ConfigKey key;
        try {
            key = row.UniqueID();
        } catch (const std::exception& error) {
            LogNoUniqueID(tableName, error);
            return;
        }
        std::optional<Key> dictKey = ToDictKey<Key>(tableName, key);
        if (!dictKey) continue;
        if (dictionary.find(*dictKey) != dictionary.end()) {
            LogDuplicateKey(tableName, key);
            continue;
        }
        dictionary.emplace(std::move(*dictKey), MakeValue<Value>(std::move(row)));
    }
}

template <ConfigRow T>
std::shared_ptr<T> ConfigRead::FirstRow(const std::string& tableName, std::string_view text) {
    std::vector<T> rows;
    if (!ParseRows<T>(tableName, text, true, rows) || rows.empty()) return nullptr;
    return std::make_shared<T>(std::move(rows.front()));
}

template <class K>
std::optional<K> ConfigRead::ToDictKey(const std::string& tableName, const ConfigKey& key) {
    if constexpr (std::is_same_v<K, ConfigKey>) {
        return key;
    } else if constexpr (std::is_same_v<K, std::string>) {
        return key.ToString();
    } else {
        static_assert(std::is_integral_v<K>,
                      "a table dictionary is keyed by ConfigKey, an integer or a text");
        if (key.IsText()) {
            LogKeyMismatch(tableName, key);
            return std::nullopt;
        }
        return static_cast<K>(key.Number());
    }
}

template <class V, class T>
V ConfigRead::MakeValue(T&& row) {
    if constexpr (std::is_same_v<V, std::shared_ptr<std::remove_cvref_t<T>>> ||
                  std::is_same_v<V, std::shared_ptr<const std::remove_cvref_t<T>>>) {
        return std::make_shared<std::remove_cvref_t<T>>(std::forward<T>(row));
    } else {
        return V(std::forward<T>(row));
    }
}

}  // namespace GameFrame
