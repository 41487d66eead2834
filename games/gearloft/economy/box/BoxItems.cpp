/*
 * Picks the car that a box yields. RandCarTypeConfig takes the reward pool of the given source,
 * lets RanomCondition turn each row into a car id or -1, and makes a weighted draw among the cars
 * left.
 */
#include <optional>
#include <vector>

#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/PlayFuncControl.h"

namespace Proj_Gearloft::Items {

int32_t BoxItemBase::RanomCondition(const RewardConfig& row) {
    // The item id packs the car and a quality: 1203 is car 12 with quality 3.
    const int32_t carId = row.itemId / 100;
    const int32_t q = row.itemId % 100;
    auto& cars = CarTypeControl::I();
    auto qualityOf = [&cars](int32_t id) {
        auto state = cars.GetCarTypeDataByConfigId(id);
        return state ? std::optional<int32_t>(state->qualityId) : std::nullopt;
    };
    if (row.preCarQuality.size() >= 2) {
        // The pair names another car and the lowest quality it must have reached.
        auto pre = qualityOf(row.preCarQuality[0]);
        if (!pre || *pre < row.preCarQuality[1]) return -1;
    }
    if (cars.unLockCarTypeNumber() < row.preCondition) return -1;
    // A row naming a car the collection does not know offers nothing.
    auto quality = qualityOf(carId);
    if (!quality) return -1;
    // Row 1203 is offered once car 12 has quality 3 or higher. A car at -1 qualifies only through
    // its quality 1 row, here 1201.
    if (*quality >= q || (*quality == -1 && q == 1)) return carId;
    return -1;
}

std::shared_ptr<CarTypeConfig> BoxItemBase::RandCarTypeConfig(PlayFunc playFunc) {
    const auto pool = PlayFuncControl::I().GetRewardPool(playFunc);
    std::vector<Box::CarWeight> candidates;
    for (const auto& [id, row] : pool) {
        if (!row) continue;
        const int32_t carId = RanomCondition(*row);
        if (carId == -1) continue;
        auto state = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        if (state && state->qualityId == 6) continue;
        candidates.emplace_back(carId, row->weight);
    }
    if (candidates.empty()) {
        EconomyLog::Warning("box draw of ", static_cast<int32_t>(playFunc), ": no car qualifies");
        return nullptr;
    }
    // The first candidate stands when it is the only one or when the weighted draw returns
    // nothing.
    int32_t picked = candidates.front().id;
    if (candidates.size() > 1) {
        auto chosen = GameFrame::RandomHelper::GetRandomWeight(candidates, 1);
        if (chosen && !chosen->empty()) picked = chosen->front().id;
    }
    return CarTypeControl::I().GetCarTypeConfigById(picked);
}

}  // namespace Proj_Gearloft::Items
