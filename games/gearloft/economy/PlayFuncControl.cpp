#include "games/gearloft/economy/PlayFuncControl.h"

#include <ctime>

#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

PlayFuncControl::Pool PlayFuncControl::GetRewardPool(PlayFunc func) const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return GetRewardPool(func, local.tm_wday);
}

PlayFuncControl::Pool PlayFuncControl::GetRewardPool(PlayFunc func, int32_t weekday) const {
    auto& config = ConfigMgr::Instance();
    auto row = config.dicPlayFunction.find(static_cast<int32_t>(func));
    if (row == config.dicPlayFunction.end() || !row->second) {
        EconomyLog::Error("no reward pools for the reward source ", static_cast<int32_t>(func));
        return {};
    }
    const auto& pools = row->second->rewardPool;
    if (weekday < 0 || static_cast<size_t>(weekday) >= pools.size()) {
        EconomyLog::Error("reward source ", static_cast<int32_t>(func), " has no pool for weekday ", weekday);
        return {};
    }
    auto pool = config.rewardDic.find(pools[static_cast<size_t>(weekday)]);
    if (pool == config.rewardDic.end()) {
        EconomyLog::Error("reward pool ", pools[static_cast<size_t>(weekday)], " is not in the reward table");
        return {};
    }
    return pool->second;
}

}  // namespace Proj_Gearloft
