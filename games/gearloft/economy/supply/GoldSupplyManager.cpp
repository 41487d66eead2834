/*
 * Keeps one gold supply offer per table row, merging the saved offers with the current table at
 * load. OnInit takes over saved entries first and then fills the gaps with fresh ones, so a known
 * offer keeps its saved row and countdown start. GetConfig hands out the live map, and
 * StartCountdown stamps an offer and saves at once.
 */
#include "games/gearloft/economy/supply/GoldSupplyManager.h"

#include <algorithm>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/EconomyLog.h"

namespace Proj_Gearloft {

void GoldSupplyManager::OnInit() {
    firstOpen = false;
    dataDic.clear();
    const auto& table = ConfigMgr::Instance().dicGoldSupply;
    std::vector<int64_t> dropped;
    for (const auto& saved : LoadLocalRecord<GoldSupplyList>().dataList) {
        // An offer no row has, or one saved twice, cannot be placed.
        if (!table.count(saved.config.id) || dataDic.count(saved.config.id)) {
            dropped.push_back(saved.config.id);
            continue;
        }
        dataDic[saved.config.id] = saved;
        // A countdown started before any launch or after now starts again from now.
        int32_t& started = dataDic[saved.config.id].startTime;
        // A startTime of 0 means no countdown has begun, so it is not checked.
        if (started != 0 && !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "startTime", started, EconomyClock::Now())) {
            started = static_cast<int32_t>(EconomyClock::Now());
        }
    }
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "gold supply offers", dropped);
    // With rows 1, 2, 3 and saved ids 2, 2, 9, the first 2 is kept, the second 2 and 9 are
    // dropped, and 1 and 3 are created here.
    for (const auto& [id, row] : table) {
        if (!row || dataDic.count(id)) continue;
        GoldSupplyData fresh;
        fresh.SetData(*row);
        dataDic[id] = fresh;
    }
}

void GoldSupplyManager::OnSave() {
    GoldSupplyList list;
    for (const auto& [id, entry] : dataDic) list.dataList.push_back(entry);
    SaveLocalData(GameFrame::Json::ToJson(list));
}

tsl::ordered_map<int32_t, GoldSupplyData>& GoldSupplyManager::GetConfig() {
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : dataDic) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    // This map iterates in insertion order, so sorting means rebuilding it. References to offers
    // from an earlier call do not survive this.
    tsl::ordered_map<int32_t, GoldSupplyData> ordered;
    for (int32_t id : ids) ordered[id] = dataDic.at(id);
    dataDic = std::move(ordered);
    firstOpen = true;
    return dataDic;
}

void GoldSupplyManager::StartCountdown(int32_t id) {
    auto found = dataDic.find(id);
    if (found == dataDic.end()) {
        EconomyLog::Error("gold supply offer ", id, " does not exist");
        return;
    }
    // The iterator of this map gives only const access to the mapped value, hence value(). A
    // repeated call restarts the countdown from now.
    found.value().startTime = static_cast<int32_t>(EconomyClock::Now());
    OnSave();
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::GoldSupplyData)
REFLECT_DEFINE(::Proj_Gearloft::GoldSupplyList)
REFLECT_DEFINE(::Proj_Gearloft::GoldSupplyManager)
