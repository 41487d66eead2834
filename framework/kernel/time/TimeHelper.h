#pragma once
// TimeHelper: conversions between whole seconds on the framework epoch (1970-01-01 08:00 local,
// the constant, not TimeModule's movable start time) and date-times, duration texts, the date
// texts of local notifications, and a delayed call.
//
//   TimeHelper::ToHHMMSS(3725);          // "1:02:05"
//   TimeHelper::ToDDHHMMSS(90061);       // "1d01h01m"
//   TimeHelper::MSecondToString(65042);  // "1:05.042"
//   TimeHelper::Delay(2.0f, [] { ... }); // after two seconds of scaled time
//
// Integer division truncates toward zero, so negative durations give negative parts. Stateless;
// main thread only.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/cs/DateTime.h"
#include "engine/signal/Action.h"

namespace engine {
class Routine;
}

namespace GameFrame {

class TimeHelper {
public:
    using DateTime = engine::cs::DateTime;

    static DateTime GetEpoch();
    // (dateTime - epoch) in whole seconds, truncated toward zero; 64-bit so it runs past 2038.
    static int64_t ToTimestamp(DateTime dateTime);
    static DateTime ToDateTime(int64_t seconds);
    // The long date ("D") and the full date and long time ("F") of epoch + seconds, in the
    // invariant culture.
    static std::string ToDateTimeString(int64_t seconds);
    static std::string ToLongTimeString(int64_t seconds);

    // hours (unpadded, not limited to 23) ":" mm ":" ss.
    static std::string ToHHMMSS(int32_t seconds);
    // "1d01h01m" from a day on, "01h02m05s" below.
    static std::string ToDDHHMMSS(int32_t seconds);
    // {days, hours, minutes, seconds}.
    static std::array<int32_t, 4> ToDDHHMMSSByArray(int32_t seconds);
    // "5.042" below a minute, "1:05.042" from a minute on.
    static std::string MSecondToString(int32_t milliseconds);
    // "mm:ss" of {minutes, seconds}; "" for no elements. A lone element is the minutes (seconds 00,
    // with a logged error).
    static std::string ToMMSS(std::span<const int32_t> parts);

    // The local now plus each part that is 0 or more, as "yyyy-MM-dd HH:mm:ss".
    static std::string ToSDKNotificationData(float days, float hours, float minutes, float seconds);
    // Today (moved by days when days >= 0) at hour:minute:second, as "yyyy-MM-dd HH:mm:ss"; ""
    // with a logged error when the time of day is not valid.
    static std::string ToSDKNotificationFixedData(int32_t days, int32_t hour, int32_t minute, int32_t second);
    static std::string ToSDKNotificationformat(DateTime time);

    // Calls `action` once after `seconds` of scaled game time, from a routine on the
    // UpdateManager; returns at once. An exception from the action is logged by the routine.
    static void Delay(float seconds, engine::Action<> action);

private:
    static engine::Routine DelayStateMachine(float seconds, engine::Action<> action);
};

}  // namespace GameFrame
