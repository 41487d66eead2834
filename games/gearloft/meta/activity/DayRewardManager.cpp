#include "games/gearloft/meta/activity/DayRewardManager.h"

#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

void DayRewardManager::OnInit() {
    dayRewardDic.clear();
    data = LoadLocalRecord<DayRewardData>();
    for (const DayRewardItemData& item : data.dataList) {
        if (!dayRewardDic.contains(item.id)) dayRewardDic.emplace(item.id, std::make_shared<DayRewardItemData>(item));
    }
    for (const auto& [id, row] : ConfigMgr::Instance().dicDayReward) {
        if (!row || dayRewardDic.contains(row->id)) continue;
        dayRewardDic.emplace(row->id, std::make_shared<DayRewardItemData>(DayRewardItemData{row->id, row->times}));
    }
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
    int32_t total = 0;
    for (const auto& [id, item] : dayRewardDic) total += std::max(item->times, 0);
    return total;
}

bool DayRewardManager::ConsumeTimes(const std::shared_ptr<DayRewardItemData>& item) {
    if (!item) return false;
    auto found = dayRewardDic.find(item->id);
    if (found == dayRewardDic.end() || found->second->times < 1) return false;
    found->second->times -= 1;
    return true;
}

bool DayRewardManager::NeedsRefill() const { return LocalClock::Today() > data.refillDay; }

void DayRewardManager::RefreshRewardTimes() {
    auto& rows = ConfigMgr::Instance().dicDayReward;
    for (auto& [id, item] : dayRewardDic) {
        auto row = rows.find(id);
        // A saved row that left the table has no uses any more.
        item->times = row != rows.end() && row->second ? row->second->times : 0;
    }
    data.refillDay = LocalClock::Today();
    data.saveDayTimes = LocalClock::DayOfYear(data.refillDay);
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::DayRewardItemData)
REFLECT_DEFINE(::Proj_Gearloft::DayRewardData)
REFLECT_DEFINE(::Proj_Gearloft::DayRewardManager)
