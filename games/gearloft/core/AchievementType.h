#pragma once
// AchievementType: the events "CheckAchievement" carries, shared by the features that report
// progress and the achievements that read it.
#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class AchievementType {
    GoldNum = 1,
    Stock = 2,
    IncomeSpeed = 3,
    UnlockCar = 11,
    SalesWorkTime = 31,
    SalesManagerNum = 32,
    AutoShowCount = 41,
    AutoShowADCount = 42,
    RemovalCount = 51,
    OpenPortCount = 61,
    OpenPortADCount = 62,
    TravelCount = 81,
    TravelScenicSpotCount = 82,
    TravelRedPacketCount = 83,
    AirDropCount = 91,
    DailyRewardCount = 101,
    ADClickCount = 111,
};
REFLECT_ENUM(AchievementType, "Proj_Gearloft.AchievementType", GoldNum, Stock, IncomeSpeed, UnlockCar, SalesWorkTime,
             SalesManagerNum, AutoShowCount, AutoShowADCount, RemovalCount, OpenPortCount, OpenPortADCount,
             TravelCount, TravelScenicSpotCount, TravelRedPacketCount, AirDropCount, DailyRewardCount, ADClickCount)

}  // namespace Proj_Gearloft
