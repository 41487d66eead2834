// The table readers of the holder, one instance per row type: apart from the holder itself, as the
// row types' dictionaries make these the heaviest code of the game to compile.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/reflect/JsonValue.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/log/CLog.h"
#include "games/pemto/logic/Config.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Proj_pemto {

using GameFrame::CLog;
using GameFrame::ConfigRead;

namespace {

// A whole number in the int range.
bool IsIntKey(const engine::Json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i >= INT32_MIN && i <= INT32_MAX;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) && d == std::trunc(d) && d >= INT32_MIN && d <= INT32_MAX;
    }
    return false;
}

// The rows of a table text as a JSON array text for the framework reader. With int keys, a row whose
// key does not fit would otherwise be filed under id 0, a row that does not exist: it is logged and
// left out first. None when the text holds no JSON array.
std::optional<std::string> TableRows(const std::string& name, std::string_view text, bool intKeys) {
    const size_t bracket = text.find('[');
    engine::Json rows = bracket == std::string_view::npos
                            ? engine::Json()
                            : engine::Json::parse(text.substr(bracket), nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        CLog::Error("配置表[" + name + "]不是JSON数组");
        return std::nullopt;
    }
    if (intKeys) {
        engine::Json kept = engine::Json::array();
        for (size_t i = 0; i < rows.size(); ++i) {
            const engine::Json& row = rows[i];
            const auto id = row.is_object() ? row.find("id") : row.end();
            if (row.is_object() && id != row.end() && !id->is_null() && !IsIntKey(*id)) {
                CLog::Error("配置表[" + name + "]第" + std::to_string(i) + "行的键 " + id->dump() +
                            " 不是int范围内的整数，该行已跳过");
                continue;
            }
            kept.push_back(row);
        }
        rows = std::move(kept);
    }
    return rows.dump();
}

// Adds the rows of a table text to `dictionary` through the framework reader. False when the
// text holds no JSON array.
template <class T, class D>
bool ReadRows(std::string_view text, D& dictionary) {
    const std::string name = ConfigRead::TableName<T>();
    std::optional<std::string> rows = TableRows(name, text, std::is_integral_v<typename D::key_type>);
    if (!rows) return false;
    ConfigRead::AddRows<T>(name, *rows, dictionary, false);
    return true;
}

}  // namespace

template <class T>
bool ConfigMgr::LoadTable(std::string_view text, Dict<T>& dictionary) {
    dictionary.clear();
    return ReadRows<T>(text, dictionary);
}

bool ConfigMgr::LoadTable(std::string_view text, tsl::ordered_map<std::string, std::shared_ptr<LanguageConfig>>& dictionary) {
    dictionary.clear();
    return ReadRows<LanguageConfig>(text, dictionary);
}

template <class T>
void ConfigMgr::ReplaceNetConfig(Dict<T>& table, const std::string& key) {
    std::optional<std::string> text = GameFrame::AppInfoManager::GetOnlineConfigParams(key);
    if (!text || text->empty()) return;
    Dict<T> rows;
    if (!ReadRows<T>(*text, rows) || rows.empty()) {
        CLog::Error("在线参数[" + key + "]没有可用的" + ConfigRead::TableName<T>() + "行，表保持不变");
        return;
    }
    table.clear();
    for (auto& [id, row] : rows) table.emplace(id, std::move(row));
}

#define PEMTO_INSTANTIATE(T)                                                        \
    template bool ConfigMgr::LoadTable<T>(std::string_view, Dict<T>&);             \
    template void ConfigMgr::ReplaceNetConfig<T>(Dict<T>&, const std::string&);
PEMTO_ROWS(PEMTO_INSTANTIATE)
#undef PEMTO_INSTANTIATE

}  // namespace Proj_pemto
