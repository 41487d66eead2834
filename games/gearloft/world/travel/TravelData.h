#pragma once
// The saved travel energy record and the weighted entry of a trip's reward draw.
#include <cstdint>
#include <memory>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/numbers/RandomObject.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

struct TravelData {
    int64_t Power = 0;
    // The refill's anchor: whole seconds of the framework clock; the hourly refill counts whole
    // hours from it and moves it on by the hours it paid.
    int64_t saveTime = 0;
    int32_t redNum = 0;
    int32_t SaveHour = 0;
    int32_t Day = 0;
    // The local date (day number) `redNum` counts packets of.
    int64_t redDay = 0;
    REFLECT_ROOT(TravelData, "Proj_Gearloft.TravelData", FIELD(Power), FIELD(saveTime), FIELD(redNum), FIELD(SaveHour),
                 FIELD(Day), FIELD(redDay))
};

struct TravelItem : GameFrame::RandomObject {
    std::shared_ptr<RewardConfig> config;
};

}  // namespace Proj_Gearloft
