#include "games/brov3d/game/AchievementMgr.h"

#include <cstdint>

#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/TimeUtilities.h"

namespace Proj_Brov3D {

bool AchievementMgr::CheckAndRefreshLoginDay() {
    auto& player = PlayerDataCtr::I();
    const int64_t today = TimeUtilities::TodayStamp();
    // A saved date after today (a clock moved back) counts nothing; one far in the past counts once.
    const int64_t last = player.LastLoginDate();
    const int64_t elapsed = last > today ? 0 : (last < today - INT64_MAX ? INT64_MAX : today - last);
    if (elapsed <= 3600) return false;
    player.SetLastLoginDate(today);
    player.AddLoginDay(true);
    player.Save();
    return true;
}

}  // namespace Proj_Brov3D
