/*
 * Loads, repairs and advances the saved energy record. Loading reads the settings first, then
 * mends bad values, and only then runs the refill and day check, which rely on both. Later changes
 * to energy go through methods that announce them by message, while the day check leaves that to
 * its caller.
 */
#include "games/gearloft/world/travel/TravelManager.h"

#include <algorithm>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

namespace {

void SendEnergyChanged() { GameFrame::MsgDispatcher::SendMessageGetKey("Travel_ChangeEnergyUI", {}); }

}  // namespace

void TravelManager::OnInit() {
    // Without a setting row the limits stay 0: a new record gets no energy, nothing refills and no
    // red packet can be opened.
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        fullPower = setting->FullPower;
        powerHourAdd = setting->powerHourAdd;
        redPacketCount = setting->RedPacketCount;
        redPackageAD = setting->redPackageAD;
        redPackage = setting->redPackage;
    }
    data = LoadLocalRecord<TravelData>();
    if (data.Power < 0 || data.redNum < 0) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds power " + std::to_string(data.Power) + " or red packets " + std::to_string(data.redNum) +
                           " below 0, read as 0");
        data.Power = std::max<int64_t>(data.Power, 0);
        data.redNum = std::max(data.redNum, 0);
    }
    // A save time before any launch or after now measures no refill: it counts from now.
    if (data.saveTime != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "save time", data.saveTime, LocalClock::NowSeconds())) {
        // Becomes now rather than 0, because 0 marks a new record below and would fill the energy
        // up.
        data.saveTime = LocalClock::NowSeconds();
    }
    if (data.saveTime == 0) {
        // A new record starts full, with the refill counting from now.
        data.Power = std::max<int64_t>(data.Power, fullPower);
        data.saveTime = LocalClock::NowSeconds();
    }
    // A red-packet day before any launch or after today is counted from today: today's packets
    // stay as counted and no new day's are given for it.
    if (data.redDay != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDay(DataKey(), "redDay", data.redDay, LocalClock::Today())) {
        data.redDay = LocalClock::Today();
    }
    RecoverPower();
    CheckRedPacketDay();
}

void TravelManager::OnSave() {
    SetSaveHour();
    SaveLocalData(GameFrame::Json::ToJson(data));
}

bool TravelManager::RecoverPower() {
    const int64_t now = LocalClock::NowSeconds();
    int64_t elapsed = 0;
    // A damaged save time can be so far from now that the plain subtraction would overflow.
    if (__builtin_sub_overflow(now, data.saveTime, &elapsed)) {
        GameFrame::CLog::Error("TravelData.saveTime out of range, counted as now: " + std::to_string(data.saveTime));
        data.saveTime = now;
        return false;
    }
    if (elapsed < 0) {
        data.saveTime = now;
        return false;
    }
    const int64_t hours = elapsed / 3600;
    if (hours < 1) return false;
    // Moves by whole hours only, so the remainder still counts: after 9000 seconds it advances
    // 7200 and 1800 carry over. It also moves before the full check, so hours spent at full energy
    // are not stored up for later.
    data.saveTime += hours * 3600;
    if (data.Power >= fullPower || powerHourAdd <= 0) return false;
    // At least 1 here, since full energy has returned above. With fullPower 100, Power 95 and 10
    // an hour, room is 5 and room / 10 is 0, so one hour already exceeds it and adds just 5.
    const int64_t room = fullPower - data.Power;
    // Compared before multiplying, so a long absence cannot overflow.
    data.Power += hours > room / powerHourAdd ? room : std::min(room, hours * powerHourAdd);
    SendEnergyChanged();
    return true;
}

bool TravelManager::CheckRedPacketDay() {
    const int64_t today = LocalClock::Today();
    // An earlier date than the stored one also returns here, so setting the clock back does not
    // renew the packets.
    if (today <= data.redDay) return false;
    data.redDay = today;
    data.redNum = 0;
    return true;
}

int32_t TravelManager::SetSaveHour() {
    const auto now = LocalClock::Now();
    data.SaveHour = now.Hour();
    data.Day = now.DayOfYear();
    return data.SaveHour;
}

void TravelManager::ReducePower(int64_t power) {
    data.Power = std::max<int64_t>(data.Power - power, 0);
    SendEnergyChanged();
}

bool TravelManager::AddPower() {
    // Brings the count to today first, so a packet opened just after midnight is not refused on
    // yesterday's count.
    CheckRedPacketDay();
    if (!CanOpenRedPacket()) {
        GameFrame::CLog::Error("今日体力红包已领完:" + std::to_string(data.redNum));
        return false;
    }
    // The day's last packet pays redPackage and those before it redPackageAD: with a count of 3,
    // redNum 0 and 1 take the latter, 2 the former.
    data.Power += data.redNum < redPacketCount - 1 ? redPackageAD : redPackage;
    data.redNum += 1;
    SendEnergyChanged();
    return true;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::TravelManager)
