#pragma once
// DayRewardManager: uses left today of every daily reward row. The uses are refilled on the
// first frame of a later local date than the stored refill date (a clock set back keeps them);
// saving never moves the refill date.
#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"

namespace Proj_Gearloft {

struct DayRewardItemData {
    int32_t id = 0;
    int32_t times = 0;
    REFLECT_ROOT(DayRewardItemData, "Proj_Gearloft.DayRewardItemData", FIELD(id), FIELD(times))
};

struct DayRewardData {
    std::vector<DayRewardItemData> dataList;
    // Day of the year of the last refill.
    int32_t saveDayTimes = 0;
    // The local date (day number) of the last refill.
    int64_t refillDay = 0;
    REFLECT_ROOT(DayRewardData, "Proj_Gearloft.DayRewardData", FIELD(dataList), FIELD(saveDayTimes), FIELD(refillDay))
};

class DayRewardManager : public GameFrame::DataManagerBase {
public:
    DayRewardData data;
    tsl::ordered_map<int32_t, std::shared_ptr<DayRewardItemData>> dayRewardDic;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    tsl::ordered_map<int32_t, std::shared_ptr<DayRewardItemData>>& GetDataDic() { return dayRewardDic; }
    std::shared_ptr<DayRewardItemData> GetDayRewardItemDataById(int32_t id) const;
    int32_t GetTodayTimes() const;
    // One use of the entry; false when it is not in the map or has none left.
    bool ConsumeTimes(const std::shared_ptr<DayRewardItemData>& item);
    int32_t GetSaveDayTimes() const { return data.saveDayTimes; }
    bool NeedsRefill() const;
    void RefreshRewardTimes();

    REFLECT(DayRewardManager, "Proj_Gearloft.DayRewardManager", GameFrame::DataManagerBase)
};

inline const bool dayRewardManagerDeclared =
    GameFrame::DataManagerPool::DeclareModel<DayRewardManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft
