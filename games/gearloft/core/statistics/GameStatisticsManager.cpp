/*
 * Keeps the saved event counters in memory by event id, loads them in OnInit and writes them back
 * in OnSave. Changes and reads go through GetGameStatisticsData, which creates a missing counter
 * at 0. Ids that are not counters are turned away first, so they never get an entry through those
 * calls.
 */
#include "games/gearloft/core/statistics/GameStatisticsManager.h"

#include <climits>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::GameStatistics {

namespace {
// Splits the event ids: 999 is still a counter, while 1000 and above are live game values, which
// are not stored here.
bool IsCounter(StatisticsEvent e) { return static_cast<int32_t>(e) < 1000; }
}

void GameStatisticsManager::OnInit() {
    datas.clear();
    // A file that does not parse is kept aside and counting starts from 0; a damaged one gives
    // the counters it still holds.
    std::vector<int64_t> dropped;
    for (const GameStatisticsData& each : LoadLocalRecord<GameStatisticsJsonData>().datas) {
        // The game writes each counter once: of a repeated one the first is kept.
        if (datas.count(each.StatisticsEvent)) {
            dropped.push_back(each.StatisticsEvent);
            continue;
        }
        datas[each.StatisticsEvent] = std::make_shared<GameStatisticsData>(each);
    }
    // Hands over the ids of the repeated entries skipped above, so that the loss is noted against
    // this record.
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "counters", dropped);
}

void GameStatisticsManager::OnSave() {
    ConfigMgr& config = ConfigMgr::Instance();
    // Follows the link from the current version's row to its target's row. The stored version key
    // changes only when both rows exist; otherwise it keeps its earlier value, and the counters
    // are saved all the same.
    auto row = config.dicVersionLinkMapping.find(config.versionId);
    if (row != config.dicVersionLinkMapping.end() && row->second) {
        auto target = config.dicVersionLinkMapping.find(row->second->targetVersionId);
        if (target != config.dicVersionLinkMapping.end() && target->second) {
            GameFrame::UserDataPrefs::SetString(ConfigMgr::versionKey, target->second->id);
            GameFrame::UserDataPrefs::OnSave();
        }
    }
    GameStatisticsJsonData record;
    for (const auto& [id, data] : datas) record.datas.push_back(*data);
    SaveLocalData(GameFrame::Json::ToJson(record));
}

// The returned pointer is shared with the map, so changing its count changes what gets saved. Even
// a plain read of an unseen counter adds an entry with count 0 to the next save.
std::shared_ptr<GameStatisticsData> GameStatisticsManager::GetGameStatisticsData(StatisticsEvent e) {
    const int32_t id = static_cast<int32_t>(e);
    auto it = datas.find(id);
    if (it != datas.end()) return it->second;
    auto data = std::make_shared<GameStatisticsData>();
    data->StatisticsEvent = id;
    datas.emplace(id, data);
    return data;
}

void GameStatisticsManager::AddEventStatistics(StatisticsEvent e, int32_t count) {
    if (!IsCounter(e)) {
        GameFrame::CLog::Warning("上报事件[" + engine::EnumName(e) + "]属于游戏数值属性");
        return;
    }
    auto data = GetGameStatisticsData(e);
    int32_t sum = 0;
    // The count stops at the int32 limits instead of wrapping: INT32_MAX plus 1 stays INT32_MAX,
    // and a negative count that would pass the lower end gives INT32_MIN.
    data->count = __builtin_add_overflow(data->count, count, &sum) ? (count > 0 ? INT32_MAX : INT32_MIN) : sum;
}

void GameStatisticsManager::ResetEventStatistics(StatisticsEvent e) {
    if (IsCounter(e)) GetGameStatisticsData(e)->count = 0;
}

int32_t GameStatisticsManager::GetEventStatistics(StatisticsEvent e) {
    if (!IsCounter(e)) return 0;
    return GetGameStatisticsData(e)->count;
}

}  // namespace Proj_Gearloft::GameStatistics

REFLECT_DEFINE(::Proj_Gearloft::GameStatistics::GameStatisticsData)
REFLECT_DEFINE(::Proj_Gearloft::GameStatistics::GameStatisticsJsonData)
REFLECT_DEFINE(::Proj_Gearloft::GameStatistics::GameStatisticsManager)
