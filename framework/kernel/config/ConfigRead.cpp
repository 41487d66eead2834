/*
 * Turns table text into rows or records, logging what cannot be read and carrying on with the rest
 * where it can. JSON text goes through ReadRows, which knows the row class only by its TypeInfo
 * and a RowSink, so one compiled body serves every table; caret text goes through ParseCaretTable.
 * The header's counted readers raise the two load counters, and waitLoadComplate yields until they
 * match.
 */
#include "framework/kernel/config/ConfigRead.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/StaticState.h"
#include "engine/reflect/JsonValue.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

// Strips whole runs of quotes, so a text of nothing but quotes comes back empty and counts as a
// missing key. The result points into the caller's text and must not outlive it.
std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

}  // namespace

engine::Task<> ConfigRead::waitLoadComplate() {
    while (!IsLoadComplete()) co_await engine::Yield();
}

std::optional<std::string> ConfigRead::LoadTableText(const std::string& tableName) {
    std::optional<std::string> text;
    if (!configRes) {
        CLog::Error("ResourcesInfo为NULL");
    } else {
        if (engine::Ref<engine::TextAsset> asset = configRes->LoadAsset<engine::TextAsset>(tableName)) {
            text = asset->text();
        }
    }
    // Reached without a bundle as well, so that case logs two lines.
    if (!text) CLog::Error("配置文件不存在" + tableName);
    return text;
}

bool ConfigRead::ReadRows(const std::string& tableName, std::string_view text, bool cutBeforeBracket,
                          const engine::TypeInfo& type, const RowSink& sink) {
    if (cutBeforeBracket) {
        const size_t bracket = text.find('[');
        if (bracket == std::string_view::npos) {
            CLog::Error("配置表[" + tableName + "]中没有JSON数组");
            return false;
        }
        // The bracket itself stays: "cfg=[{}]" is cut at 4 and parsed as "[{}]".
        text.remove_prefix(bracket);
    }
    engine::Json array;
    if (!engine::ParseJson(text, array) || !array.is_array()) {
        CLog::Error("配置表[" + tableName + "]不是合法的JSON数组");
        return false;
    }
    sink.reserve(sink.rows, array.size());
    // Logged indexes are zero-based positions in the array, not in the row list: if element 1 is
    // no object, element 2 is stored as the second row but still reported as 2.
    for (size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_object()) {
            LogBadRow(tableName, i, {});
            continue;
        }
        std::vector<std::string> failed;
        // The address from add is used only until the next add, since a growing vector may move
        // its rows.
        if (!engine::FromJson(type, array[i], sink.add(sink.rows), &failed)) LogBadRow(tableName, i, failed);
    }
    return true;
}

ConfigRead::TextTable ConfigRead::ParseCaretTable(const std::string& tableName, std::string_view text) {
    TextTable table;
    size_t start = 0;
    // Only pieces closed by a "^" are records; whatever follows the last one is not.
    for (size_t end = text.find('^'); end != std::string_view::npos; end = text.find('^', start)) {
        const std::string_view record = text.substr(start, end - start);
        start = end + 1;
        if (record.empty()) continue;
        const size_t colon = record.find(':');
        const size_t comma = record.find(',');
        std::string_view key;
        // With {"id":"7","n":1} the colon is at 5 and the comma at 9, so the three characters from
        // 6 are taken and trimmed to 7. A record with no comma after its first colon has no key.
        if (colon != std::string_view::npos && comma != std::string_view::npos && comma > colon) {
            key = TrimQuotes(record.substr(colon + 1, comma - colon - 1));
        }
        if (key.empty()) {
            CLog::Error("配置文件" + tableName + " 中数据[" + std::string(record) + "]不合法");
            continue;
        }
        if (table.find(std::string(key)) != table.end()) {
            LogDuplicateKey(tableName, ConfigKey(std::string(key)));
            continue;
        }
        table.emplace(std::string(key), std::string(record));
    }
    return table;
}

void ConfigRead::LogBadRow(const std::string& tableName, size_t index,
                           const std::vector<std::string>& fields) {
    // ReadRows passes no names for an element that is not an object; a lone empty name is handled
    // alike, as there is no field to report.
    if (fields.empty() || (fields.size() == 1 && fields.front().empty())) {
        CLog::Error("配置表[" + tableName + "]第" + std::to_string(index) + "行不是JSON对象，已跳过");
        return;
    }
    std::string names;
    for (const std::string& field : fields) names += (names.empty() ? "" : ", ") + field;
    CLog::Error("配置表[" + tableName + "]第" + std::to_string(index) + "行的字段类型不符: " + names);
}

void ConfigRead::LogDuplicateKey(const std::string& tableName, const ConfigKey& key) {
    CLog::Error("表[" + tableName + "]中有相同键(" + key.ToString() + ")");
}

void ConfigRead::LogKeyMismatch(const std::string& tableName, const ConfigKey& key) {
    CLog::Error("表[" + tableName + "]的键(" + key.ToString() + ")不是数字，该行已跳过");
}

void ConfigRead::LogNoUniqueID(const std::string& tableName, const std::exception& error) {
    CLog::Error("表[" + tableName + "]的行类没有UniqueID: " + error.what());
}

void ConfigRead::ResetForTests() {
    // Both counters return to zero together, so IsLoadComplete() holds again.
    configRes = nullptr;
    loadStartedCount_ = 0;
    loadFinishedCount_ = 0;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::ConfigRead::ResetForTests)
