#pragma once
// EconomyLink: the stall multipliers the economy keeps (work time, once-profit rate, level cost,
// sale rate, stock) and their recomputation, as the stall code reads them from `GlobaDataManager`.
#include <cstdint>
#include <optional>

#include "engine/numeric/BigInteger.h"
#include "games/gearloft/economy/GlobaDataManager.h"

namespace Proj_Gearloft::EconomyLink {

inline double WorkTimeMultiple(int32_t index) { return GlobaDataManager::GetWorkTimeMultiple(index); }
inline double LvCostMultiple(int32_t index) { return GlobaDataManager::GetLvCostMultiple(index); }
inline float SaleRate() { return GlobaDataManager::GetSaleRate(); }
// The economy's profit rate of one batch.
inline std::optional<engine::BigInteger> StallOnceProfitRate(int32_t stallId, bool forever) {
    return GlobaDataManager::GetStallOnceProfitRate(stallId, forever);
}
inline void ReshWorkTimeMultiple() { GlobaDataManager::ReshWorkTimeMultiple(); }
inline void ReshStallMultiple() { GlobaDataManager::ReshStallMultiple(); }
inline float StockMultiple() { return GlobaDataManager::StockMultiple; }

}  // namespace Proj_Gearloft::EconomyLink
