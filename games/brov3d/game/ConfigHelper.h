#pragma once
// ConfigHelper: the lookups every part of the tile puzzle uses instead of touching the tables.
// A missing row is logged and answered with no row (null), an empty list or a neutral value;
// nothing throws. Returned rows belong to ConfigMgr and live as long as the process.
#include <string>
#include <vector>

#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameEnums.h"
#include "sdk/widgets/VideoBtnManager.h"

namespace Proj_Brov3D {

// What GetLevelSetting answers: the core columns of a level row of the current variant.
struct LevelSetting {
    int SkinTypeNum = 0;
    int SkinArrNum = 0;
    int DifficultyId = 0;
    std::vector<int> LevelTime;
};

class ConfigHelper {
public:
    // The variant-A row of the level; a missing id logs and wraps to the row keyed by the
    // remainder of id by the row count. When that key is absent too (an exact multiple of the
    // count, a negative id) the row at position (id - 1) mod count stands in. Null only for an
    // empty table.
    static const LevelItemTypeAConfig* GetDefaultLevelConfig(int levelId);
    // The level row of the current level-file variant (0 A, 1 B, 2 C); zeros for any other.
    static LevelSetting GetLevelSetting(int levelId);
    static const LevelDifficultyConfig* GetLevelDifficultyConfig(int difficultyId);
    // The id of the first difficulty row, 0 for an empty table.
    static int GetMinDifficulty();
    static const SkinConfig* GetSkinConfig(int id);
    static std::vector<SkinConfig> GetAllSkkinConfig();
    static bool IsSecondaryFixed(int skinId);
    static const SkinArrConfig* GetSecondaryFixedSkinArr(int skinId);
    static const ThemeConfig* GetThemeConfigById(int id);
    static std::vector<ThemeConfig> GetAllThemeConfig();
    static const AchievementConfig* GetAchievementByID(int achId);
    static const ChapterConfig* GetChapterConfigByID(int id);
    static const TreasureBoxConfig* GetBoxConfigById(int id);
    // The boxes of the settings' MapBoxIDs ordered by OpenCondition; ids naming no box are logged
    // and left out.
    static std::vector<TreasureBoxConfig> GetMapBoxConfig();
    static const PropsConfig* GetPropConfigSetting(int propId);
    // The kind of the first prop row naming the guide (its id - 1001), or None.
    static GameProps GetPropTypeByGuideId(int guideId);
    static const GuideConfig* GetGuideConfig(int guideId);
    static std::vector<GuideConfig> GetAllGuideConfig();
    static const AIConfig* GetAIConfigByLevel(int ailevel);
    static GameFrame::VideoBtnManager::Table GetVideoBtnData();
    static int LevelCount();
};

}  // namespace Proj_Brov3D
