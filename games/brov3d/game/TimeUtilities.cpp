/*
 * Passes the framework's "GameEnterNewDay" message on to the listeners of mNewDayEvent, and gives
 * the current day as a time stamp or as a day count.
 */
#include "games/brov3d/game/TimeUtilities.h"

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"

namespace Proj_Brov3D {

using GameFrame::MsgDispatcher;

void TimeUtilities::OnInit() {
    // Keeps a second call from registering the listener twice.
    if (IsInit) return;
    MsgDispatcher::AddEventListener("GameEnterNewDay",
                                    MsgDispatcher::EventHandler(this, &TimeUtilities::ExecuteNewDayEvent));
    IsInit = true;
}

void TimeUtilities::OnDispose() {
    MsgDispatcher::RemoveEventListener("GameEnterNewDay",
                                       MsgDispatcher::EventHandler(this, &TimeUtilities::ExecuteNewDayEvent));
    IsInit = false;
    // Comes last, after the listener is removed and the flag reset, so no member is used once the
    // instance is given up.
    ClearInstance();
}

void TimeUtilities::ExecuteNewDayEvent(const engine::BoxArray*) {
    GameFrame::CLog::LogByColor(engine::Color::green(), "新的一天>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    mNewDayEvent.Invoke();
}

// Drops the time of day and returns the seconds from the epoch to the start of today, so the value
// stays the same all day.
int64_t TimeUtilities::TodayStamp() {
    const engine::cs::DateTime today = engine::cs::DateTime(engine::Time::NowTicks()).Date();
    return (today.Ticks() - GameFrame::TimeModule::Epoch().Ticks()) / engine::cs::DateTime::TicksPerSecond;
}

// Whole days since tick zero, not since the epoch that TodayStamp uses; it goes up by 1 per day,
// so two values subtract to a number of days.
int64_t TimeUtilities::TodayNumber() {
    return engine::Time::NowTicks() / engine::cs::DateTime::TicksPerDay;
}

}  // namespace Proj_Brov3D
