#pragma once
// The saved records of the factory's stalls: one StallItemData per stall, kept together in
// StallData (the "StallManager" save). Money is held in hundredths; `earnings` mirrors the
// stall's uncollected money as decimal text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class StallState { UnLock = 0, UnSelected = 1, Selected = 2 };
REFLECT_ENUM(StallState, "Proj_Gearloft.StallState", UnLock, UnSelected, Selected)

enum class StallCollectionStatu { Idle = 0, Once = 1, Loop = 2 };
REFLECT_ENUM(StallCollectionStatu, "Proj_Gearloft.StallCollectionStatu", Idle, Once, Loop)

struct StallItemData {
    int32_t id = 0;
    int32_t level = 1;
    bool unLock = false;
    std::string earnings;
    int32_t carTypeId = -1;
    bool preStallUnlock = false;
    int32_t oncePassTime = 0;
    StallState stallState = StallState::UnLock;
    StallCollectionStatu collectState = StallCollectionStatu::Idle;

    REFLECT_ROOT(StallItemData, "Proj_Gearloft.StallItemData", FIELD(id), FIELD(level), FIELD(unLock), FIELD(earnings),
                 FIELD(carTypeId), FIELD(preStallUnlock), FIELD(oncePassTime), FIELD(stallState), FIELD(collectState))
};

struct StallData {
    std::vector<StallItemData> stallList;
    int32_t stallSwitch = 0;
    int32_t collectTimes = 0;

    REFLECT_ROOT(StallData, "Proj_Gearloft.StallData", FIELD(stallList), FIELD(stallSwitch), FIELD(collectTimes))
};

}  // namespace Proj_Gearloft
