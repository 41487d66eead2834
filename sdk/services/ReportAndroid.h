#pragma once
// ReportAndroid: the Java calls of the analytics service. Each logs its line and calls the
// helper class; the caller has already checked that the native layer is on.
#include <cstdint>
#include <string>

namespace PLXSDK {

class ReportAndroid {
public:
    static void OnEvent(const std::string& event_id, const std::string& label);
    static void OnEvent(const std::string& event_id, const std::string& label, int32_t n);
    static void OnEventDuration(const std::string& event_id, int32_t ms);
    static void OnEventDuration(const std::string& event_id, const std::string& label, int32_t ms);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int32_t n);
    static void OnNewEvent(const std::string& eventId);
    static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    static void OnNewEventOnlyOnce(const std::string& eventId);
    static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
    static void TrackVideoStatic(int32_t type);
    static void OnEventHomeApp();
};

// The iOS side has no calls.
class ReportIOS {};

}  // namespace PLXSDK
