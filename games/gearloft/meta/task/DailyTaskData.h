#pragma once
// Daily tasks: goal kinds, states, the per-task record, the saved day record with its counters
// and the saved model "DailyTaskManager".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

enum class DailyTaskType : int32_t {
    None = 0,
    GoldNum = 1,
    Stock = 2,
    IncomeSpeed = 3,
    UnlockCar = 11,
    UnlockCarSeries = 12,
    UnlockAllCarInStall = 13,
    IronCarNum = 14,
    BronzeCarNum = 15,
    SilverCarNum = 16,
    GoldCarNum = 17,
    PlatinumCarNum = 18,
    DiamondCarNum = 19,
    SalesWorkTime = 31,
    SalesManagerNum = 32,
    SalesNum = 33,
    AutoShowCount = 41,
    AutoShowADCount = 42,
    RemovalCount = 51,
    OpenPortCount = 61,
    OpenPortADCount = 62,
    OpenMysticalBox = 71,
    OpenGoldBox = 72,
    OpenGorgeousBox = 73,
    TravelCount = 81,
    TravelScenicSpotCount = 82,
    TravelRedPacketCount = 83,
    AirDropCount = 91,
    DailyRewardCount = 101,
    ADClickCount = 111,
};
REFLECT_ENUM(DailyTaskType, "Proj_Gearloft.DailyTaskType", None, GoldNum, Stock, IncomeSpeed, UnlockCar, UnlockCarSeries,
             UnlockAllCarInStall, IronCarNum, BronzeCarNum, SilverCarNum, GoldCarNum, PlatinumCarNum, DiamondCarNum,
             SalesWorkTime, SalesManagerNum, SalesNum, AutoShowCount, AutoShowADCount, RemovalCount, OpenPortCount,
             OpenPortADCount, OpenMysticalBox, OpenGoldBox, OpenGorgeousBox, TravelCount, TravelScenicSpotCount,
             TravelRedPacketCount, AirDropCount, DailyRewardCount, ADClickCount)

enum class DailyTaskState : int32_t { CanReceive = 0, UnLock = 1, Received = 2, Lock = 3 };
REFLECT_ENUM(DailyTaskState, "Proj_Gearloft.DailyTaskState", CanReceive, UnLock, Received, Lock)

struct DailyTaskData {
    int32_t id = 0;
    std::string curProgress = "0";
    DailyTaskState state = DailyTaskState::Lock;
    REFLECT_ROOT(DailyTaskData, "Proj_Gearloft.DailyTaskData", FIELD(id), FIELD(curProgress), FIELD(state))
};

struct DailyTaskDataList {
    std::vector<DailyTaskData> dataList;
    std::string MaxGoldNum = "0";
    std::string MaxStock = "0";
    std::string MaxIncomeSpeed = "0";
    std::string UnlockCarSeriesNum = "0";
    std::string SaleWorkTime = "0";
    std::string SaleManagerNum = "0";
    std::string SaleNum = "0";
    std::string AutoShowCount = "0";
    std::string AutoShowADCount = "0";
    std::string RemovalCount = "0";
    std::string OpenPortCount = "0";
    std::string OpenPortADCount = "0";
    std::string OpenMysticalBox = "0";
    std::string OpenGoldBox = "0";
    std::string OpenGorgeousBox = "0";
    std::string TravelCount = "0";
    std::string RedPacketCount = "0";
    std::string AirDropCount = "0";
    std::string DailyRewardCount = "0";
    std::string ADClickCount = "0";
    std::vector<std::string> SceneList;
    int32_t dayInYears = 0;
    // The full local date (yyyymmdd) the counters belong to, so that a clock moved back never
    // starts the day again; 0 in records written before it was kept.
    int32_t dayDate = 0;
    REFLECT_ROOT(DailyTaskDataList, "Proj_Gearloft.DailyTaskDataList", FIELD(dataList), FIELD(MaxGoldNum), FIELD(MaxStock),
                 FIELD(MaxIncomeSpeed), FIELD(UnlockCarSeriesNum), FIELD(SaleWorkTime), FIELD(SaleManagerNum),
                 FIELD(SaleNum), FIELD(AutoShowCount), FIELD(AutoShowADCount), FIELD(RemovalCount), FIELD(OpenPortCount),
                 FIELD(OpenPortADCount), FIELD(OpenMysticalBox), FIELD(OpenGoldBox), FIELD(OpenGorgeousBox),
                 FIELD(TravelCount), FIELD(RedPacketCount), FIELD(AirDropCount), FIELD(DailyRewardCount),
                 FIELD(ADClickCount), FIELD(SceneList), FIELD(dayInYears), FIELD(dayDate))
};

class DailyTaskManager : public GameFrame::DataManagerBase {
public:
    tsl::ordered_map<int32_t, std::shared_ptr<DailyTaskData>> dataDic;
    DailyTaskDataList data;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    // A new day: every counter back to 0, the tasks rebuilt from their rows, the date kept.
    void RevertData(int32_t dayOfYear, int32_t date);
    // Whether the local date (yyyymmdd, day of the year) starts a new day for the saved record.
    bool IsNewDay(int32_t date, int32_t dayOfYear) const;
    std::shared_ptr<DailyTaskConfig> Row(int32_t id) const;

    REFLECT(DailyTaskManager, "Proj_Gearloft.DailyTaskManager", GameFrame::DataManagerBase)

private:
    // Adds a record for every row that has none; `fresh` also resets the kept ones from their rows.
    void BuildFromRows(bool fresh);
};

}  // namespace Proj_Gearloft
