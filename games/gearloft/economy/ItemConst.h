#pragma once
// Item ids of fixed meaning, the reward sources and the reward record every reward window reads.
#include <cstdint>

#include "engine/reflect/Box.h"

namespace Proj_Gearloft {

struct ItemConst {
    static constexpr int32_t golds = 1;
    static constexpr int32_t stocks = 2;
    static constexpr int32_t diamond = 3;
    static constexpr int32_t CuItemId = 4001;
    static constexpr int32_t SliverItemId = 5001;
    static constexpr int32_t GoldItemId = 6001;
    static constexpr int32_t ChipId = 7001;
    static constexpr int32_t RepeatChipId = 8001;
    static constexpr int32_t ForeverSellId = 10001;
    // A gift bag's content list must not name it.
    static constexpr int32_t GiftBag = 10002;
};

// Where a reward came from; travels with every reward list.
enum class PlayFunc : int32_t {
    Plane = 101,
    PlaneAD_A = 102,
    PlaneAD_B = 103,
    CuBox = 201,
    SliverBox = 202,
    GoldBox = 203,
    Travel = 300,
    CarShowReward = 401,
    Treasure = 501,
    Achievement = 601,
    GoldSupply = 701,
    TaskSystem = 10000,
    Research_DiamondToGold = 10001,
    SevenDaysIn = 10002,
    DayReward = 10003,
    AddupLogin = 10004,
    GiftItem = 10005,
    Normal = 65535,
};

enum class ShowRewardTextType { Des_Count = 0, Des = 1, Count = 2 };
enum class ShowCarNameType { CarName_Chip = 0, CarName = 1, Chip = 2 };

// One granted (or shown) reward: an item id and its loosely typed count (an int for diamonds
// and boxes, a big integer in hundredths for gold and stock, a car state or car rows for chips).
struct RewardItemData {
    RewardItemData() = default;
    RewardItemData(int32_t id, engine::Box count) : itemId(id), itemCount(std::move(count)) {}
    int32_t itemId = 0;
    engine::Box itemCount;
};

// The reward-window layout fields as a plain record.
struct RewardStyleData {
    int32_t count = 0;
    int32_t rewardItemsRow = 0;
    int32_t contentRow = 0;
    int32_t rowSize = 0;
    int32_t colSize = 0;
    double itemScale = 0;
    int32_t fontSize = 0;
};

}  // namespace Proj_Gearloft
