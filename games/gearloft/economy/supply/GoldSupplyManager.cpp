#include "games/gearloft/economy/supply/GoldSupplyManager.h"

#include <algorithm>

#include "framework/resources/json/Json.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/EconomyLog.h"

namespace Proj_Gearloft {

void GoldSupplyManager::OnInit() {
    firstOpen = false;
    dataDic.clear();
    for (const auto& saved : LoadLocalRecord<GoldSupplyList>().dataList) dataDic[saved.config.id] = saved;
    const auto& table = ConfigMgr::Instance().dicGoldSupply;
    for (const auto& [id, row] : table) {
        if (!row || dataDic.count(id)) continue;
        GoldSupplyData fresh;
        fresh.SetData(*row);
        dataDic[id] = fresh;
    }
    for (auto it = dataDic.begin(); it != dataDic.end();) {
        it = table.count(it->first) ? std::next(it) : dataDic.erase(it);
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
    found.value().startTime = static_cast<int32_t>(EconomyClock::Now());
    OnSave();
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::GoldSupplyData)
REFLECT_DEFINE(::Proj_Gearloft::GoldSupplyList)
REFLECT_DEFINE(::Proj_Gearloft::GoldSupplyManager)
