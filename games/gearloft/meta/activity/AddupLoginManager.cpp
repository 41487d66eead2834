#include "games/gearloft/meta/activity/AddupLoginManager.h"

#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

void AddupLoginManager::OnInit() {
    if (ReadLocalData().empty()) {
        userData = AddupLoginUserData{};
        userData.checkDay = LocalClock::Today();
        userData.saveTimeDay = LocalClock::DayOfYear();
        return;
    }
    userData = LoadLocalRecord<AddupLoginUserData>();
    if (userData.checkDay == 0) userData.checkDay = LocalClock::DayFromDayOfYear(userData.saveTimeDay);
    if (userData.loginId < 0) userData.loginId = 0;
}

void AddupLoginManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(userData)); }

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::AddupLoginUserData)
REFLECT_DEFINE(::Proj_Gearloft::AddupLoginManager)
