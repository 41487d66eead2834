#pragma once
// The saved treasure board: one cell per treasure row, the activity's times and state.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class ActivityState { Init = 0, Going = 1, Over = 2 };
REFLECT_ENUM(ActivityState, "Proj_Gearloft.ActivityState", Init, Going, Over)

enum class TreasureState { Lock = 0, Unlock = 1, Received = 2 };
REFLECT_ENUM(TreasureState, "Proj_Gearloft.TreasureState", Lock, Unlock, Received)

// The copy of a cell's treasure row kept with the board.
struct TreasureRow {
    int32_t id = 0;
    int32_t rewardId1 = 0;
    int32_t rewardId2 = 0;
    int32_t rewardId3 = 0;
    int32_t UniqueID = 0;
    REFLECT_ROOT(TreasureRow, "Proj_Gearloft.TreasureRow", FIELD(id), FIELD(rewardId1), FIELD(rewardId2),
                 FIELD(rewardId3), FIELD(UniqueID))
};

// One drawn reward of a cell: the amount shown is the amount granted. `count` is the big
// amount (gold, stock) or the whole count (diamonds, items, cars) in decimal text.
struct TreasureDrawn {
    int32_t itemId = 0;
    std::string count;
    REFLECT_ROOT(TreasureDrawn, "Proj_Gearloft.TreasureDrawn", FIELD(itemId), FIELD(count))
};

struct TreasureData {
    TreasureRow config;
    TreasureState state = TreasureState::Lock;
    bool drawn = false;
    std::vector<TreasureDrawn> rewards;
    REFLECT_ROOT(TreasureData, "Proj_Gearloft.TreasureData", FIELD(config), FIELD(state), FIELD(drawn), FIELD(rewards))
};

struct TreasureList {
    std::vector<TreasureData> dataList;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t progressIndex = 1;
    int64_t receivedTime = 0;
    ActivityState state = ActivityState::Over;
    REFLECT_ROOT(TreasureList, "Proj_Gearloft.TreasureList", FIELD(dataList), FIELD(startTime), FIELD(endTime),
                 FIELD(progressIndex), FIELD(receivedTime), FIELD(state))
};

}  // namespace Proj_Gearloft
