#include "games/brov3d/game/AchievementMgr.h"

#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/TimeUtilities.h"

namespace Proj_Brov3D {

bool AchievementMgr::CheckAndRefreshLoginDay() {
    auto& player = PlayerDataCtr::I();
    const int64_t today = TimeUtilities::TodayStamp();
    if (today - player.LastLoginDate() <= 3600) return false;
    player.SetLastLoginDate(today);
    player.AddLoginDay(true);
    player.Save();
    return true;
}

}  // namespace Proj_Brov3D
