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
};

}  // namespace Proj_Gearloft
