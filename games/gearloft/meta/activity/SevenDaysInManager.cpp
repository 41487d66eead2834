/*
 * Keeps the sign-in's round, day and taken flag, and decides when they move on. OnInit repairs the
 * loaded record, LoginSetData then compares its check date with today's, and OnSave writes the
 * result. The check date is what stops a second step on the same day.
 */
#include "games/gearloft/meta/activity/SevenDaysInManager.h"

#include <string>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

// Only the value out of range is replaced: round 3, day 9 becomes round 3, day 1.
void SevenDaysInManager::OnInit() {
    data = LoadLocalRecord<SevenDaysData>();
    if (data.round < 1 || data.days < 1 || data.days > 7) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds round " + std::to_string(data.round) + " day " + std::to_string(data.days) +
                           " out of range, read from the first");
        if (data.round < 1) data.round = 1;
        if (data.days < 1 || data.days > 7) data.days = 1;
    }
    // A check date before any launch or after today is counted from today: no new day for it.
    if (data.checkDay != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDay(DataKey(), "checkDay", data.checkDay, LocalClock::Today())) {
        data.checkDay = LocalClock::Today();
    }
    // A record without a check date gets one worked out from its saved day of the year.
    if (data.checkDay == 0) data.checkDay = LocalClock::DayFromDayOfYear(data.saveTimeDay);
}

void SevenDaysInManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(data)); }

bool SevenDaysInManager::IsNewDay() const { return LocalClock::Today() > data.checkDay; }

// Advances one day at most, however long the player was away, and an untaken day stays open. It
// does not save by itself.
bool SevenDaysInManager::LoginSetData() {
    bool newRound = false;
    if (IsNewDay()) {
        if (data.get) {
            data.get = false;
            data.days += 1;
            // After day 7 of round 2 comes day 1 of round 3; if row 3001 does not exist, round 2
            // is played again. Both cases count as a new round.
            if (data.days >= 8) {
                data.days = 1;
                data.round += 1;
                auto& rows = ConfigMgr::Instance().dicSevenDaysIn;
                if (!rows.contains(1 + data.round * 1000) && data.round > 1) data.round -= 1;
                newRound = true;
            }
        }
        data.checkDay = LocalClock::Today();
    }
    // Derived from checkDay so the two saved dates agree.
    data.saveTimeDay = LocalClock::DayOfYear(data.checkDay);
    if (newRound) GameFrame::MsgDispatcher::SendMessage("SevenDaysIn_RefreshRound");
    return newRound;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::SevenDaysData)
REFLECT_DEFINE(::Proj_Gearloft::SevenDaysInManager)
