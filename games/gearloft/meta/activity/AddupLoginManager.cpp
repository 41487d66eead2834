#include "games/gearloft/meta/activity/AddupLoginManager.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/kernel/data/DataManagerHelper.h"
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
    if (userData.checkDay == 0) userData.checkDay = LocalClock::DayFromDayOfYear(userData.saveTimeDay);
    if (userData.loginId < 0) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds login reward " + std::to_string(userData.loginId) + " below the first, read as 0");
        userData.loginId = 0;
    }
}

void AddupLoginManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(userData)); }

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::AddupLoginUserData)
REFLECT_DEFINE(::Proj_Gearloft::AddupLoginManager)
