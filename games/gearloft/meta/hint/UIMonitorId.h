/*
 * Gives UI nodes compile-time int32_t names, so code and the tables meet on the number alone:
 * changing a value here makes the name stand for a different node.
 */
#pragma once
// UIMonitorId: the ids of the UI nodes that carry hint points (the `nodeId` of the monitor and
// node tables). The hint controller registers its conditions under them.
#include <cstdint>

namespace Proj_Gearloft {

struct UIMonitorId {
    static constexpr int32_t Science = 2;
    static constexpr int32_t CuId = 3;
    static constexpr int32_t SilverId = 4;
    static constexpr int32_t GoldId = 5;
    static constexpr int32_t ScienceGold = 6;
    static constexpr int32_t Travel = 7;
    static constexpr int32_t ToggleATD = 8;
    static constexpr int32_t ScienceStock = 9;
    static constexpr int32_t ScienceDiamond = 10;
    // The nine toggles run without a gap, so toggle n has the id 10 + n: toggle 1 is 11 and toggle
    // 9 is 19. The next number, 20, is taken by Sell, so a tenth toggle could not continue the
    // run.
    static constexpr int32_t CarTypeToggle1 = 11;
    static constexpr int32_t CarTypeToggle2 = 12;
    static constexpr int32_t CarTypeToggle3 = 13;
    static constexpr int32_t CarTypeToggle4 = 14;
    static constexpr int32_t CarTypeToggle5 = 15;
    static constexpr int32_t CarTypeToggle6 = 16;
    static constexpr int32_t CarTypeToggle7 = 17;
    static constexpr int32_t CarTypeToggle8 = 18;
    static constexpr int32_t CarTypeToggle9 = 19;
    static constexpr int32_t Sell = 20;
    static constexpr int32_t Port = 21;
    static constexpr int32_t CarShow = 22;
    static constexpr int32_t Rebuild = 23;
    // Ids 24 to 26 and 30 have no constant here, so a loop from the lowest id to the highest would
    // pass numbers that this struct does not name.
    static constexpr int32_t SevenDay = 27;
    static constexpr int32_t DayReward = 28;
    static constexpr int32_t CarFetter = 29;
    static constexpr int32_t Achievement = 31;
    static constexpr int32_t GoldSupply = 32;
    static constexpr int32_t Treasure = 33;
    static constexpr int32_t DailyTask = 34;
    static constexpr int32_t Talent = 35;
    static constexpr int32_t AddupLogin = 36;
    static constexpr int32_t CarTypeItem = 37;
    static constexpr int32_t CarFetterItem = 38;
    static constexpr int32_t CuOpenTen = 39;
    static constexpr int32_t SliverOpenTen = 40;
    static constexpr int32_t GoldOpenTen = 41;
    static constexpr int32_t CuOpenN = 42;
    static constexpr int32_t SliverOpenN = 43;
    static constexpr int32_t GoldOpenN = 44;
};

}  // namespace Proj_Gearloft
