/*
 * Gives each kind of reported progress a fixed number and lists the same enumerators for
 * reflection.
 */
#pragma once
// AchievementType: the events "CheckAchievement" carries, shared by the features that report
// progress and the achievements that read it. The values are those of DailyTaskType.
#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class AchievementType {
    None = 0,
    GoldNum = 1,
    Stock = 2,
    IncomeSpeed = 3,
    // Numbers run on within a group and jump to a later ten plus one for the next: 3 is followed
    // by 11, 19 by 31. The gaps let a group grow without renumbering the others, which have to
    // stay equal to DailyTaskType.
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
// Names every enumerator by hand in declaration order, so a new one has to be added here as well
// as above.
REFLECT_ENUM(AchievementType, "Proj_Gearloft.AchievementType", None, GoldNum, Stock, IncomeSpeed, UnlockCar,
             UnlockCarSeries, UnlockAllCarInStall, IronCarNum, BronzeCarNum, SilverCarNum, GoldCarNum, PlatinumCarNum,
             DiamondCarNum, SalesWorkTime, SalesManagerNum, SalesNum, AutoShowCount, AutoShowADCount, RemovalCount,
             OpenPortCount, OpenPortADCount, OpenMysticalBox, OpenGoldBox, OpenGorgeousBox, TravelCount,
             TravelScenicSpotCount, TravelRedPacketCount, AirDropCount, DailyRewardCount, ADClickCount)

}  // namespace Proj_Gearloft
