#pragma once
// ReportManager: Gearloft's one door to the analytics counters. The event id is the running
// game's name and the label the key, optionally behind the player's day key ("Day3" + key).
//
//   ReportManager::ReportOnceEvent(std::string(ReportKey::_Guide_Progress_) + "5", true);   // "Day3_Guide_Progress_5"
#include <cstdint>
#include <string>

namespace Proj_Gearloft {

class ReportManager {
public:
    // "Day" + the stored day number, after the framework checked for a new day.
    static std::string GetDayKey();
    // The label a report sends: the key, behind the day key when asked.
    static std::string MakeLabel(const std::string& key, bool NeedDayKey);
    static void ReportOnceEvent(const std::string& key, bool NeedDayKey);
    static void ReportOnceEvent(const std::string& key, int32_t count, bool NeedDayKey);
    // Count 0 sends the plain counter.
    static void ReportEvent(const std::string& key, int32_t count, bool NeedDayKey);
};

}  // namespace Proj_Gearloft
