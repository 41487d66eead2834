/*
 * Keeps the count of uses left today for each daily reward row, merging the save with the current
 * table. Loading checks the saved counts and adds rows the save does not know. While the game
 * runs, dayRewardDic holds the live counts, and data.dataList is rebuilt from it only on saving.
 * The control asks NeedsRefill and then calls RefreshRewardTimes, which sets the counts and the
 * refill date together.
 */
#include "games/gearloft/meta/activity/DayRewardManager.h"

#include <algorithm>
#include <string>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

void DayRewardManager::OnInit() {
    dayRewardDic.clear();
    data = LoadLocalRecord<DayRewardData>();
    const auto& rows = ConfigMgr::Instance().dicDayReward;
    bool refused = false;
    for (const DayRewardItemData& item : data.dataList) {
        // If the save holds an id twice, the first entry counts and later ones are dropped.
        if (dayRewardDic.contains(item.id)) continue;
        auto kept = std::make_shared<DayRewardItemData>(item);
        // Uses left today are never more than the row gives a day (none for a row that left the table).
        auto row = rows.find(item.id);
        // With a row that gives 3 a day, a saved 9 is read as 3 and a saved -2 as 0; for a row
        // gone from the table the limit is 0.
        const int32_t most = row != rows.end() && row->second ? std::max(row->second->times, 0) : 0;
        if (kept->times < 0 || kept->times > most) {
            kept->times = std::clamp(kept->times, 0, most);
            GameFrame::CLog::Error("DayRewardManager: " + DataKey() + ".txt times " + std::to_string(item.times) +
                                   " of reward " + std::to_string(item.id) + " is out of range (0.." +
                                   std::to_string(most) + "), read as " + std::to_string(kept->times));
            refused = true;
        }
        dayRewardDic.emplace(item.id, std::move(kept));
    }
    for (const auto& [id, row] : ConfigMgr::Instance().dicDayReward) {
        if (!row || dayRewardDic.contains(row->id)) continue;
        // A row new to the table starts with its full uses for today. The map keeps insertion
        // order, so such rows follow the saved ones.
        dayRewardDic.emplace(row->id, std::make_shared<DayRewardItemData>(DayRewardItemData{row->id, row->times}));
    }
    // A refill date before any launch or after today is counted from today (refilled today), so
    // it gives no refill of its own.
    if (data.refillDay != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDay(DataKey(), "refillDay", data.refillDay, LocalClock::Today())) {
        data.refillDay = LocalClock::Today();
    }
    if (refused) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds reward uses out of range");
    // A refillDay of 0 means no full date is stored, so the date is derived from the saved day of
    // the year. This runs after the range check, which skips 0.
    if (data.refillDay == 0) data.refillDay = LocalClock::DayFromDayOfYear(data.saveDayTimes);
}

void DayRewardManager::OnSave() {
    data.dataList.clear();
    for (const auto& [id, item] : dayRewardDic) data.dataList.push_back(*item);
    SaveLocalData(GameFrame::Json::ToJson(data));
}

std::shared_ptr<DayRewardItemData> DayRewardManager::GetDayRewardItemDataById(int32_t id) const {
    auto found = dayRewardDic.find(id);
    return found == dayRewardDic.end() ? nullptr : found->second;
}

int32_t DayRewardManager::GetTodayTimes() const {
    // Summed wide: the table's counts are not bounded.
    int64_t total = 0;
    for (const auto& [id, item] : dayRewardDic) total += std::max(item->times, 0);
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

bool DayRewardManager::ConsumeTimes(const std::shared_ptr<DayRewardItemData>& item) {
    if (!item) return false;
    // The count is taken from the map's own entry found by id, so a copy of the item passed in
    // cannot supply extra uses.
    auto found = dayRewardDic.find(item->id);
    if (found == dayRewardDic.end() || found->second->times < 1) return false;
    found->second->times -= 1;
    return true;
}

bool DayRewardManager::NeedsRefill() const { return LocalClock::Today() > data.refillDay; }

// Counts are set, not added to, so uses left over from earlier days do not pile up: 1 left of 3
// becomes 3, not 4.
void DayRewardManager::RefreshRewardTimes() {
    auto& rows = ConfigMgr::Instance().dicDayReward;
    for (auto& [id, item] : dayRewardDic) {
        auto row = rows.find(id);
        // A saved row that left the table has no uses any more.
        item->times = row != rows.end() && row->second ? row->second->times : 0;
    }
    // Moving the date is what makes NeedsRefill false again; without it every frame would refill
    // the uses.
    data.refillDay = LocalClock::Today();
    data.saveDayTimes = LocalClock::DayOfYear(data.refillDay);
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::DayRewardItemData)
REFLECT_DEFINE(::Proj_Gearloft::DayRewardData)
REFLECT_DEFINE(::Proj_Gearloft::DayRewardManager)
