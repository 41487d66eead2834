/*
 * Turns counts of seconds or milliseconds into dates and duration texts, and runs delayed calls.
 * Date conversions measure from TimeModule::Epoch, so neither a moved start time nor the server
 * offset affects them. Both notification builders start from the local clock and end in one shared
 * format.
 */
#include "framework/kernel/time/TimeHelper.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"

namespace GameFrame {

namespace {

using engine::cs::TimeSpan;

// The decimal text left-padded with '0' to `width`; longer texts (such as "-5") stay as they are.
std::string Pad(int64_t value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace

TimeHelper::DateTime TimeHelper::GetEpoch() { return TimeModule::Epoch(); }

int64_t TimeHelper::ToTimestamp(DateTime dateTime) {
    // The epoch is at 08:00, so 08:01 on the same day gives 60.
    return (dateTime.Ticks() - GetEpoch().Ticks()) / TimeSpan::TicksPerSecond;
}

TimeHelper::DateTime TimeHelper::ToDateTime(int64_t seconds) { return GetEpoch().AddSeconds(static_cast<double>(seconds)); }

std::string TimeHelper::ToDateTimeString(int64_t seconds) { return ToDateTime(seconds).ToString("D"); }

std::string TimeHelper::ToLongTimeString(int64_t seconds) { return ToDateTime(seconds).ToString("F"); }

std::string TimeHelper::ToHHMMSS(int32_t seconds) {
    // For 3725: 3725 / 3600 is 1, the remainder 125 / 60 is 2, and 3725 % 60 is 5.
    return std::to_string(seconds / 3600) + ":" + Pad(seconds % 3600 / 60, 2) + ":" + Pad(seconds % 60, 2);
}

std::string TimeHelper::ToDDHHMMSS(int32_t seconds) {
    // Filled from the front without gaps. Below a day there is no "d" part, so the seconds take
    // the third slot and are shown; 90061 fills all four, and its "01s" lands in the fourth.
    std::string parts[4];
    int count = 0;
    if (seconds >= 86400) parts[count++] = std::to_string(seconds / 86400) + "d";
    parts[count++] = Pad(seconds % 86400 / 3600, 2) + "h";
    parts[count++] = Pad(seconds % 86400 % 3600 / 60, 2) + "m";
    parts[count++] = Pad(seconds % 60, 2) + "s";
    // Only the first three parts are shown: days drop the seconds.
    return parts[0] + parts[1] + parts[2];
}

std::array<int32_t, 4> TimeHelper::ToDDHHMMSSByArray(int32_t seconds) {
    return {seconds / 86400, seconds % 86400 / 3600, seconds % 86400 % 3600 / 60, seconds % 60};
}

std::string TimeHelper::MSecondToString(int32_t milliseconds) {
    // For 65042: 65042 % 60000 is 5042, which gives 5 seconds, and 65042 % 1000 gives 42, padded
    // to "042".
    const int32_t seconds = milliseconds % 60000 / 1000;
    const int32_t millis = milliseconds % 1000;
    if (milliseconds < 60000) return std::to_string(seconds) + "." + Pad(millis, 3);
    return std::to_string(milliseconds / 60000) + ":" + Pad(seconds, 2) + "." + Pad(millis, 3);
}

std::string TimeHelper::ToMMSS(std::span<const int32_t> parts) {
    if (parts.empty()) return "";
    if (parts.size() == 1) {
        CLog::Error("TimeHelper.ToMMSS: needs minutes and seconds but got one element; seconds shown as 00.");
        return Pad(parts[0], 2) + ":00";
    }
    return Pad(parts[0], 2) + ":" + Pad(parts[1], 2);
}

std::string TimeHelper::ToSDKNotificationData(float days, float hours, float minutes, float seconds) {
    DateTime time(engine::Time::NowTicks());
    // Each part is added to the result so far, so 1 day and 2 hours means 26 hours from now. A
    // negative part is left out.
    if (days >= 0) time = time.AddDays(days);
    if (hours >= 0) time = time.AddHours(hours);
    if (minutes >= 0) time = time.AddMinutes(minutes);
    if (seconds >= 0) time = time.AddSeconds(seconds);
    return ToSDKNotificationformat(time);
}

std::string TimeHelper::ToSDKNotificationFixedData(int32_t days, int32_t hour, int32_t minute, int32_t second) {
    // Date() drops the time of day, so the given hour, minute and second set it outright.
    DateTime date = DateTime(engine::Time::NowTicks()).Date();
    if (days >= 0) date = date.AddDays(days);
    DateTime time;
    if (!DateTime::TryFromParts(time, date.Year(), date.Month(), date.Day(), hour, minute, second)) {
        CLog::Error("TimeHelper.ToSDKNotificationFixedData: ", hour, ":", minute, ":", second,
                    " is not a time of day; no notification date.");
        return "";
    }
    return ToSDKNotificationformat(time);
}

std::string TimeHelper::ToSDKNotificationformat(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

void TimeHelper::Delay(float seconds, engine::Action<> action) {
    UpdateManager::Instance()->StartCoroutine(DelayStateMachine(seconds, std::move(action)));
}

// Both parameters are taken by value so that the coroutine frame owns them: Delay has long
// returned when the wait ends, and a reference would dangle.
engine::Routine TimeHelper::DelayStateMachine(float seconds, engine::Action<> action) {
    co_await engine::WaitForSeconds{seconds};
    action();
}

}  // namespace GameFrame
