#pragma once
// CarTypeControl: the facade through which the game reads the car collection and applies car
// states.
//
//   auto state = CarTypeControl::I().GetCarTypeDataByConfigId(101);
//   if (state && state->qualityId >= 1) { ... }
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/economy/CarTypeManager.h"

namespace Proj_Gearloft {

class CarTypeControl : public GearloftControl<CarTypeControl> {
public:
    CarTypeControl() = default;
    std::shared_ptr<CarType::CarTypeManager> carTypeMgr;
    int32_t guideId = -1;
    std::vector<int32_t> RePatChipToDiamond;

    void OnInit() override;
    void OnDispose() override;

    CarType::CarTypeDic* carTypeDic();
    int32_t unLockCarTypeNumber() const;
    int32_t GetUnlockCarNum() const;
    int32_t UnlockQualityNum(int32_t quality) const;
    int32_t CarNumOfStall(const std::string& stallId) const;
    int32_t GetUnlockCarNumInStall(const std::string& stallId) const;
    std::shared_ptr<CarTypeItemData> GetCarTypeDataByConfigId(int32_t carId) const;
    std::shared_ptr<CarTypeConfig> GetCarTypeConfigById(int32_t carid) const;
    std::shared_ptr<CarTypeConfig> firstTenCarType() const;
    void SetCarTypeDataByData(const std::shared_ptr<CarTypeItemData>& d);
    // Diamonds paid for a chip the car already had, by its quality.
    int32_t GetRepatDiamond(int32_t quality) const;

    // The collection rate of complete car sets (1 when none).
    int32_t carTypeRate() const;
    // Listener of "GainCarTypeData" [car rows, no-repeat flag, optional source].
    void GainCarTypeData(const engine::BoxArray* arg);
    std::shared_ptr<RewardItemData> GainCar(const std::shared_ptr<CarTypeConfig>& data, bool filter, PlayFunc itemconst);

    bool GetCarFetterReach(int32_t fetterId) const;
    bool GetFetterPreIdReach(int32_t fetterId) const;
    bool GetNewFetter(int32_t fetterId) const;
    int32_t GetNewFetterCount() const;
    void ClearNewFetter();
    void AddNewFetterId(int32_t newFetterId);
    int32_t ShowFetterReachUI(const std::shared_ptr<CarTypeItemData>& carData);
    void RevertFetterReachUICache(int32_t carId, int32_t fetterId);
};

}  // namespace Proj_Gearloft
