#pragma once
// CarTypeManager: the saved car collection (stall id -> car id -> state). Start-up loads the
// saved record, renames car ids of an older table version, keeps exactly the cars of the car
// table (missing ones locked, the first car of every stall owned), and orders each stall's cars
// by ascending id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft::CarType {

using StallCars = tsl::ordered_map<int32_t, std::shared_ptr<CarTypeItemData>>;
using CarTypeDic = tsl::ordered_map<int32_t, StallCars>;

class CarTypeManager : public GameFrame::DataManagerBase {
public:
    CarTypeManager();

    tsl::ordered_map<int32_t, bool> fetterOpen;
    CarTypeData data;
    std::function<void()> planeChipFun;
    std::vector<RewardItemData> rewardItems;
    tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, bool>> fetterReachDic;
    std::string reportStr;
    std::vector<std::shared_ptr<CarTypeItemData>> tempCarTypeList;
    std::string repeatChip;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    CarTypeDic& GetCarTypeDic() { return carTypeDic_; }
    StallCars* GetCarTypeDicByStallId(int32_t stallId);
    std::shared_ptr<CarTypeItemData> GetCarTypeDataById(int32_t stallId, int32_t id);
    std::shared_ptr<CarTypeConfig> GetCarTypeConfigById(int32_t id) const;
    std::string GetSpriteIcon(int32_t carId) const;
    int32_t GetCarTypeMappingId(int32_t preCarId) const;
    int32_t GetUnlockCarTypeNumber() const;
    int32_t GetUnLockCarTypeNum() const { return GetUnlockCarTypeNumber(); }
    int32_t UnlockQualityNum(int32_t quality) const;
    int32_t UnlockNum(int32_t stallId) const;
    int32_t CarNumOfStall(int32_t stallId) const;
    std::shared_ptr<CarTypeConfig> GetFirstTenCarType() const;
    void Unlock(int32_t stallId);
    // Applies a car state: stores it in place of the stored one (quality rise and "new" marks
    // announced).
    void SetCarTypeDataByData(const std::shared_ptr<CarTypeItemData>& d);
    // Gained chips are saved with the collection.
    void SaveCarChip() { OnSave(); }

    REFLECT(CarTypeManager, "Proj_Gearloft.CarType.CarTypeManager", GameFrame::DataManagerBase)

private:
    CarTypeDic carTypeDic_;
};

}  // namespace Proj_Gearloft::CarType
