#pragma once
// The water-sort game's saved records, each written as one JSON object by its data model.
#include <string>

#include "engine/reflect/Reflect.h"

namespace DwPuzzle {

struct LevelSaveData {
    int CurLevelIndex = 1;
    int coinNum = 0;
    bool isFirstEnterGame = true;
    std::string challengeLevelIndexs;
    REFLECT_ROOT(LevelSaveData, "DwPuzzle.LevelSaveData", FIELD(CurLevelIndex), FIELD(coinNum), FIELD(isFirstEnterGame),
                 FIELD(challengeLevelIndexs))
};

struct ChallengeLevelData {
    // A ChallengeLevelType as its number.
    int curChallengeLevelIndex = 0;
    int dayOfYear = 0;
    // The full local date of the last day check (year * 10000 + month * 100 + day); the day
    // resets only when today is later, so a clock set back or a year later behave.
    int lastDate = 0;
    REFLECT_ROOT(ChallengeLevelData, "DwPuzzle.ChallengeLevelData", FIELD(curChallengeLevelIndex), FIELD(dayOfYear),
                 FIELD(lastDate))
};

struct SkinData {
    std::string alreadyUnLockSkinInfo;
    int curUseBgSkinId = 1;
    int curUseCupSkinId = 1;
    REFLECT_ROOT(SkinData, "DwPuzzle.SkinData", FIELD(alreadyUnLockSkinInfo), FIELD(curUseBgSkinId),
                 FIELD(curUseCupSkinId))
};

struct SkinUIData {
    int curTimeDown = 0;
    int lastTimestamp = 0;
    double curSpecTimeDown = 0;
    REFLECT_ROOT(SkinUIData, "DwPuzzle.SkinUIData", FIELD(curTimeDown), FIELD(lastTimestamp), FIELD(curSpecTimeDown))
};

struct GuideData {
    bool guideIsCom = false;
    REFLECT_ROOT(GuideData, "DwPuzzle.GuideData", FIELD(guideIsCom))
};

}  // namespace DwPuzzle
