#include "games/gearloft/meta/activity/AddupLoginManager.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

void AddupLoginManager::OnInit() {
    // A save that does not parse is set aside by the reader and the player starts as a new one.
    std::optional<AddupLoginUserData> saved = ReadLocalRecord<AddupLoginUserData>();
    if (!saved) {
        userData = AddupLoginUserData{};
        userData.checkDay = LocalClock::Today();
        userData.saveTimeDay = LocalClock::DayOfYear();
        return;
    }
    userData = std::move(*saved);
    // A check date before any launch or after today is counted from today: no new day for it.
    if (userData.checkDay != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDay(DataKey(), "checkDay", userData.checkDay, LocalClock::Today())) {
        userData.checkDay = LocalClock::Today();
    }
    if (userData.checkDay == 0) userData.checkDay = LocalClock::DayFromDayOfYear(userData.saveTimeDay);
    // Rows taken are never more than the table has; the days after the last row are a counter.
    const auto& rows = ConfigMgr::Instance().dicAddupLogin;
    GameFrame::DataManagerHelper::CheckSavedCount(
        DataKey(), "loginId", userData.loginId,
        rows.empty() ? GameFrame::DataManagerHelper::MaxSavedCount : static_cast<int64_t>(rows.size()));
    GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "LoginDay", userData.LoginDay);
}

void AddupLoginManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(userData)); }

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::AddupLoginUserData)
REFLECT_DEFINE(::Proj_Gearloft::AddupLoginManager)
