/*
 * Picks a reward source's pool for a weekday in two lookups, from the source's row to a pool id
 * and from that id to the pool, and returns an empty pool with a logged error when a step fails.
 */
#include "games/gearloft/economy/PlayFuncControl.h"

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

PlayFuncControl::Pool PlayFuncControl::GetRewardPool(PlayFunc func) const {
    // Today's weekday (0 Sunday) on the engine's local clock, the one every timed feature reads.
    return GetRewardPool(func, engine::cs::DateTime(engine::Time::NowTicks()).DayOfWeek());
}

PlayFuncControl::Pool PlayFuncControl::GetRewardPool(PlayFunc func, int32_t weekday) const {
    auto& config = ConfigMgr::Instance();
    auto row = config.dicPlayFunction.find(static_cast<int32_t>(func));
    if (row == config.dicPlayFunction.end() || !row->second) {
        EconomyLog::Error("no reward pools for the reward source ", static_cast<int32_t>(func));
        return {};
    }
    const auto& pools = row->second->rewardPool;
    // A source that lists only five pools has none for weekdays 5 and 6.
    if (weekday < 0 || static_cast<size_t>(weekday) >= pools.size()) {
        EconomyLog::Error("reward source ", static_cast<int32_t>(func), " has no pool for weekday ", weekday);
        return {};
    }
    auto pool = config.rewardDic.find(pools[static_cast<size_t>(weekday)]);
    if (pool == config.rewardDic.end()) {
        EconomyLog::Error("reward pool ", pools[static_cast<size_t>(weekday)], " is not in the reward table");
        return {};
    }
    // The map is returned by value, so callers may change their copy, but the reward rows in it
    // stay shared with the config.
    return pool->second;
}

}  // namespace Proj_Gearloft
