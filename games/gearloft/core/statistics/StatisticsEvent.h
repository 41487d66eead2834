#pragma once
// StatisticsEvent: ids below 1000 are saved counters; from 1000 up, live game values computed by
// registered value functions.
#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class StatisticsEvent {
    None = 0,
    ReBuildCount = 1,
    SellCount = 2,
    Aircraft = 3,
    GlobalTravel = 4,
    GameValue = 999,
    GameCurrGlods = 1000,
    GameCurrStock = 1001,
    CurrWorldCarShowCount = 1002,
    OpenStallCount = 1003,
    StallLV = 1004,
    StallGetCount = 1005,
    ResearchStateBtId = 1006,
    GuideStateByID = 1007,
};
REFLECT_ENUM(StatisticsEvent, "Proj_Gearloft.StatisticsEvent", None, ReBuildCount, SellCount, Aircraft, GlobalTravel,
             GameValue, GameCurrGlods, GameCurrStock, CurrWorldCarShowCount, OpenStallCount, StallLV, StallGetCount,
             ResearchStateBtId, GuideStateByID)

}  // namespace Proj_Gearloft
