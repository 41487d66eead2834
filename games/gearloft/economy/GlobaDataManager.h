#pragma once
// GlobaDataManager: the four per-stall factors of the economy, cached for stall ids 1..9 and
// recomputed when one of their inputs changes (research, car sets, selling staff, buffs, maps,
// stall levels): the profit multiple, the forever profit multiple (offline earnings), the
// production-time multiple and the level-up cost multiple.
//
//   GlobaDataManager::InitGlobaDataManager();                          // once, after research loads
//   auto rate = GlobaDataManager::GetStallOnceProfitRate(3, false);    // one batch of stall 3
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/numeric/BigInteger.h"

namespace Proj_Gearloft {

class GlobaDataManager {
public:
    static constexpr int32_t StallCount = 9;
    // Absent until the first recompute.
    static inline std::optional<std::vector<float>> StallMultiple;
    static inline std::optional<std::vector<float>> StallForeverMultiple;
    static inline std::optional<std::vector<float>> workTimeMultiple;
    static inline std::optional<std::vector<float>> LvCostMultiple;
    // The stock multiplier of the last profit lookup.
    static inline float StockMultiple = 0.0f;

    static void InitGlobaDataManager();
    static void ReshStallMultiple();
    static void ReshWorkTimeMultiple();
    static void ReshLvCostMultiple();

    // The stall's profit multiple applied to the stock term (big 1 for an unknown stall).
    static engine::BigInteger GetStallMultiple(int32_t stallId, bool IsForeverMultiple);
    // The profit rate of one batch of the stall; zero without a record or a placed car type.
    static engine::BigInteger GetStallOnceProfitRate(int32_t stallId, bool IsForeverMultiple);
    static float GetWorkTimeMultiple(int32_t stallId);
    static float GetLvCostMultiple(int32_t stallId);
    static float GetSaleRate() { return 1.0f; }

    // Forgets the lists (a fresh game).
    static void ResetForTests();
};

}  // namespace Proj_Gearloft
