#include "games/gearloft/meta/activity/SevenDaysInManager.h"

#include <string>

#include "engine/cs/DateTime.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

void SevenDaysInManager::OnInit() {
    data = LoadLocalRecord<SevenDaysData>();
    if (data.round < 1) data.round = 1;
    if (data.days < 1 || data.days > 7) data.days = 1;
    // A check date outside the calendar's range is no day at all: read as today (no new day yet).
    if (data.checkDay < 0 || data.checkDay > engine::cs::DateTime::MaxTicks / engine::cs::DateTime::TicksPerDay) {
        GameFrame::CLog::Error("SevenDaysInManager: " + DataKey() + ".txt checkDay " + std::to_string(data.checkDay) +
                               " is out of range, read as today");
        data.checkDay = LocalClock::Today();
        GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds a check date out of range");
    }
    if (data.checkDay == 0) data.checkDay = LocalClock::DayFromDayOfYear(data.saveTimeDay);
}

void SevenDaysInManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(data)); }

bool SevenDaysInManager::IsNewDay() const { return LocalClock::Today() > data.checkDay; }

bool SevenDaysInManager::LoginSetData() {
    bool newRound = false;
    if (IsNewDay()) {
        if (data.get) {
            data.get = false;
            data.days += 1;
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
    data.saveTimeDay = LocalClock::DayOfYear(data.checkDay);
    if (newRound) GameFrame::MsgDispatcher::SendMessage("SevenDaysIn_RefreshRound");
    return newRound;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::SevenDaysData)
REFLECT_DEFINE(::Proj_Gearloft::SevenDaysInManager)
