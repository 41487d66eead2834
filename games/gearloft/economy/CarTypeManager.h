#pragma once
// CarTypeManager: the saved car collection (stall id -> car id -> state). Start-up loads the
// saved record, renames car ids of an older table version, keeps exactly the cars of the car
// table (missing ones locked, the first car of every stall owned), and orders each stall's cars
// by ascending id.
#include <cstdint>
#include <deque>
#include <map>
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
    // Grants the entries of the latest list gain (chips store car states, repeated chips pay
    // diamonds) and counts the grant.
    void SaveCarChip();
    void SaveCarChip(const std::vector<RewardItemData>& entries);

    // Chips: every won car row becomes one chip (a reward entry); the list is granted and shown.
    // A supply-plane video list is shown first and gained only when the video was watched.
    void GainCarList(const std::vector<std::shared_ptr<CarTypeConfig>>& dataList, bool filter, PlayFunc itemconst);
    std::shared_ptr<RewardItemData> GainCar(const std::shared_ptr<CarTypeConfig>& data, bool filter,
                                            PlayFunc itemconst);
    int32_t FilterRandomID(const std::shared_ptr<CarTypeConfig>& data, bool filter);
    // The quality row the car's chips count toward (the first quality for a locked car).
    std::shared_ptr<QualityConfig> GetChipQuality(const CarTypeItemData& state) const;
    void ReportRepeatChip(PlayFunc itemconst);
    void ReportUnLockProgress();
    void ReportProgress(const CarTypeItemData& state);

    // Car sets.
    int32_t CarTypeRate();
    bool GetCarFetterReach(int32_t fetterId);
    bool GetFetterPreIdReach(int32_t fetterId);
    bool IsNewFetterReach(const CarTypeItemData& car, int32_t fetterId) const;
    tsl::ordered_map<int32_t, bool>* AddFetterReachDic(const CarTypeItemData& carData);
    void InitFetterOpen();
    int32_t ShowFetterReachUI(const CarTypeItemData& carData);
    void AddNewFetter(int32_t newFetterId);
    bool GetNewFetter(int32_t fetterId) const;
    int32_t GetNewFetterCount() const { return static_cast<int32_t>(data.newFetterList.size()); }
    void ClearNewFetter() { data.newFetterList.clear(); }
    void RevertFetterReachUICache(int32_t carId, int32_t fetterId);
    bool FetterOpenBuilt() const { return fetterOpenBuilt_; }

    REFLECT(CarTypeManager, "Proj_Gearloft.CarType.CarTypeManager", GameFrame::DataManagerBase)

private:
    // A deep copy of every state, in collection order.
    std::vector<std::shared_ptr<CarTypeItemData>> Snapshot() const;
    void Restore(const std::vector<std::shared_ptr<CarTypeItemData>>& states);
    void Send(const char* key, const engine::BoxArray& args, bool withKey = false);
    int32_t QualityCount(const std::shared_ptr<CarTypeItemData>& state, int32_t quality) const;

    CarTypeDic carTypeDic_;
    bool fetterOpenBuilt_ = false;
    // While set, a gain only computes its entries: no message, no report.
    bool quiet_ = false;
    // The chip slots a shown list drew, per car, in draw order: recorded while the list is
    // computed, replayed when it is granted so the player gets the chips the window showed.
    using ChipPicks = std::map<int32_t, std::deque<int32_t>>;
    ChipPicks* recordPicks_ = nullptr;
    ChipPicks* replayPicks_ = nullptr;
    int32_t DrawChipID(const std::shared_ptr<CarTypeConfig>& data, bool filter);
};

}  // namespace Proj_Gearloft::CarType
