#pragma once
// LocalClock: the readings Gearloft's timed features keep: whole seconds of the framework
// clock (as TimeModule::GetNowTimeInt counts them, without needing the module), the local
// date-time, and the local date as a day number that only grows with the calendar (the year
// is part of it, unlike the day of the year).
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/time/TimeModule.h"

namespace Proj_Gearloft {

struct LocalClock {
    static engine::cs::DateTime Now() { return engine::cs::DateTime(engine::Time::NowTicks()); }
    static int64_t NowSeconds() {
        return (Now() - GameFrame::TimeModule::StartTime()).Ticks() / engine::cs::DateTime::TicksPerSecond;
    }
    // Days since 0001-01-01 of the local date.
    static int64_t Today() { return Now().Ticks() / engine::cs::DateTime::TicksPerDay; }
    static int32_t DayOfYear() { return Now().DayOfYear(); }
    static int32_t DayOfYear(int64_t dayNumber) {
        return engine::cs::DateTime(dayNumber * engine::cs::DateTime::TicksPerDay).DayOfYear();
    }
    // The day number of a saved day of the year, for a record written before whole dates were
    // kept: the latest such day that is not after today.
    static int64_t DayFromDayOfYear(int32_t dayOfYear) {
        if (dayOfYear <= 0) return 0;
        const int64_t today = Today();
        for (int64_t back = 0; back < 400; ++back) {
            if (DayOfYear(today - back) == dayOfYear) return today - back;
        }
        return 0;
    }
};

}  // namespace Proj_Gearloft
