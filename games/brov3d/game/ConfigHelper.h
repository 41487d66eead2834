#pragma once
// ConfigHelper: lookups of the tile puzzle's rows with the logged fall-backs the board relies on.
#include <vector>

#include "games/brov3d/board/GameEnums.h"
#include "games/brov3d/game/BrovConfigs.h"

namespace Proj_Brov3D {

class ConfigHelper {
public:
    // The row of the id; a missing id logs and falls back to the row at (id mod row count).
    // Null only when the table is empty.
    static const LevelItemTypeAConfig* GetDefaultLevelConfig(int levelId);
    static const LevelDifficultyConfig* GetLevelDifficultyConfig(int difficultyId);
    static const SkinConfig* GetSkinConfig(int id);
    static bool IsSecondaryFixed(int skinId);
    static const SkinArrConfig* GetSecondaryFixedSkinArr(int skinId);
    static const GuideConfig* GetGuideConfig(int id);
    static std::vector<GuideConfig> GetAllGuideConfig();
    // The kind of the first prop row naming the guide (its id - 1001), or None.
    static GameProps GetPropTypeByGuideId(int guideId);
    static int LevelCount();
};

}  // namespace Proj_Brov3D
