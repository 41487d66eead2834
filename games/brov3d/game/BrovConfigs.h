#pragma once
// The configuration rows of the tile puzzle that the board reads. Each table is a JSON array of
// rows named after its row type in the game's configuration bundle.
#include <string>
#include <vector>

namespace Proj_Brov3D {

struct SettingConfig {
    int id = 0;
    int ComboNum = 2;
    int ComboTimer = 2000;
    int BattleReadyCountDown = 0;
    int BattlePerComboReward = 0;
    int BattleComboRewardMax = 0;
};

struct PropsConfig {
    int id = 0;
    std::string PropName;
    std::string PropDesc;
    int PropPrice = 0;
    int BuyCount = 0;
    int DefaultCount = 0;
    std::string PropAtals;
    std::string PropSpriteName;
    int GuideId = 0;
};

struct LevelItemTypeAConfig {
    int id = 0;
    int modelID = 0;
    int SkinArrNum = 0;
    int SkinTypeNum = 0;
    int DifficultyId = 0;
    std::vector<int> LevelTime;
    int QuickModeTypeNum = 0;
    int QuickModeDiffId = 0;
    int BattleModeTypeNum = 0;
    int BattleModeDiffId = 0;
};

struct LevelDifficultyConfig {
    int id = 0;
    int FillGroupNum = 0;
    int FailNumSubDif = 0;
    int SubDifId = 0;
    int EliminateRewardTime = 0;
    int ComboRewardTime = 0;
    int LayerRate = 0;
    int AdjacentRate = 0;
    int FoldRate = 0;
    int SameColorRate = 0;
};

struct GuideConfig {
    int GuideId = 0;
    int GuideType = 0;
    int GuideValueType = 0;
    int GuideValue = 0;
    std::string GuideTip;
};

struct SkinConfig {
    int id = 0;
    std::string SkinName;
    int TypeNum = 0;
    std::string SkinAtlas;
};

struct SkinArrConfig {
    int id = 0;
    std::vector<std::vector<int>> SkinArr;
};

}  // namespace Proj_Brov3D
