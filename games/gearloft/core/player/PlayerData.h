/*
 * Defines a plain record without behaviour; PlayerControl changes its fields through the manager
 * that holds it. Initial values double as the state of a new player, so changing one alters what a
 * fresh record starts with.
 */
#pragma once
// PlayerData: the saved player record of Gearloft, written whole as JSON. Amounts are decimal
// texts of big integers; counters are decimal texts. Diamonds and the diamond totals are 64-bit
// so that long play or a damaged save cannot overflow them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft::Player {

struct PlayerData {
    // PlayerControl works on the manager's big integers for gold and stock and does not touch
    // these two texts itself.
    std::string Glod;
    std::string Stock;
    int64_t Diamond = 0;
    int64_t gameExitTime = 0;
    // Total spent, kept as a positive number that stops at INT64_MAX.
    int64_t consumeDiamond = 0;
    int64_t getDiamond = 0;
    std::vector<int32_t> diamondReportTimes;
    // Sum of gold gains; spending does not lower it.
    std::string lastTimeCarShowGlod;
    bool clickRedPoint = false;
    // -1 means no exit day is known, and IsDayFirstSingIn then answers false.
    int32_t lastExitDayOfYear = -1;
    int32_t FreePlaneCount = 0;
    // Id of the current gift; -1 once the last gift has been passed.
    int32_t giftBagItemId = 10002;
    std::vector<int32_t> designItemId;
    bool cilckGoldSupply = false;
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
    // Distinct names, kept so by AddSceneNum.
    std::vector<std::string> SceneList;
    std::string RedPacketCount = "0";
    std::string AirDropCount = "0";
    std::string DailyRewardCount = "0";
    std::string ADClickCount = "0";
    std::vector<std::string> ActivityList;

    // This list is separate from the declarations above, so a new saved field has to be added in
    // both places.
    REFLECT_ROOT(PlayerData, "Proj_Gearloft.Player.PlayerData", FIELD(Glod), FIELD(Stock), FIELD(Diamond),
                 FIELD(gameExitTime), FIELD(consumeDiamond), FIELD(getDiamond), FIELD(diamondReportTimes),
                 FIELD(lastTimeCarShowGlod), FIELD(clickRedPoint), FIELD(lastExitDayOfYear), FIELD(FreePlaneCount),
                 FIELD(giftBagItemId), FIELD(designItemId), FIELD(cilckGoldSupply), FIELD(MaxGoldNum),
                 FIELD(MaxStock), FIELD(MaxIncomeSpeed), FIELD(UnlockCarSeriesNum), FIELD(SaleWorkTime),
                 FIELD(SaleManagerNum), FIELD(SaleNum), FIELD(AutoShowCount), FIELD(AutoShowADCount),
                 FIELD(RemovalCount), FIELD(OpenPortCount), FIELD(OpenPortADCount), FIELD(OpenMysticalBox),
                 FIELD(OpenGoldBox), FIELD(OpenGorgeousBox), FIELD(TravelCount), FIELD(SceneList),
                 FIELD(RedPacketCount), FIELD(AirDropCount), FIELD(DailyRewardCount), FIELD(ADClickCount),
                 FIELD(ActivityList))
};

}  // namespace Proj_Gearloft::Player
