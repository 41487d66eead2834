/*
 * Forwards analytics events to static-style Java helper calls through BridgeCall::Java. Each
 * method names the target class and Java method, builds a log text from its arguments with
 * BridgeLog::Arg, and then passes the same arguments on as the call's values. No state is kept and
 * no result comes back, so a caller learns nothing about delivery from these methods. Most calls
 * go to BaseActivityHelper; the video and home events use other helper classes.
 */
#include "sdk/services/ReportAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/BridgeCall.h"

namespace PLXSDK {

using GameFrame::AndroidClass;
using GameFrame::BridgeCall;
using GameFrame::BridgeLog;

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label) {
    // The arguments appear twice: first joined into the log text, then as the values Java
    // receives. A new parameter has to be added in both places.
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onEvent",
                           BridgeLog::Arg("event_id", event_id) + BridgeLog::Arg("label", label), event_id, label);
}
void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label, int32_t n) {
    // Shares the Java name "onEvent" with the two-argument form; the extra integer is what tells
    // the two calls apart.
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onEvent",
                           BridgeLog::Arg("event_id", event_id) + BridgeLog::Arg("label", label) +
                               BridgeLog::Arg("n", n),
                           event_id, label, n);
}
void ReportAndroid::OnEventDuration(const std::string& event_id, int32_t ms) {
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onEventDuration",
                           BridgeLog::Arg("event_id", event_id) + BridgeLog::Arg("ms", ms), event_id, ms);
}
void ReportAndroid::OnEventDuration(const std::string& event_id, const std::string& label, int32_t ms) {
    // The label goes between the event id and the duration, so the order differs from simply
    // appending it to the shorter form.
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onEventDuration",
                           BridgeLog::Arg("event_id", event_id) + BridgeLog::Arg("label", label) +
                               BridgeLog::Arg("ms", ms),
                           event_id, label, ms);
}
void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    // The once-only rule is not applied here: every call is forwarded under a separate Java name.
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce",
                           BridgeLog::Arg("event_id", event_id) + BridgeLog::Arg("label", label), event_id, label);
}
void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int32_t n) {
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce",
                           BridgeLog::Arg("event_id", event_id) + BridgeLog::Arg("label", label) +
                               BridgeLog::Arg("n", n),
                           event_id, label, n);
}
void ReportAndroid::OnNewEvent(const std::string& eventId) {
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onNewEvent", BridgeLog::Arg("eventId", eventId),
                           eventId);
}
void ReportAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    // The properties travel as one ready-made JSON text, passed on without parsing or checking.
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onNewEvent",
                           BridgeLog::Arg("eventId", eventId) + BridgeLog::Arg("jsonProperties", jsonProperties),
                           eventId, jsonProperties);
}
void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId) {
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce",
                           BridgeLog::Arg("eventId", eventId), eventId);
}
void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    // Differs from OnNewEvent only in the Java method name; the id and the JSON text are handed
    // over the same way.
    BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce",
                           BridgeLog::Arg("eventId", eventId) + BridgeLog::Arg("jsonProperties", jsonProperties),
                           eventId, jsonProperties);
}
void ReportAndroid::TrackVideoStatic(int32_t type) {
    // Goes to the ads helper class, not to the one that takes the events above.
    BridgeCall::Java<void>(AndroidClass::AdsManagerTemplate(), "trackVideoStatic", BridgeLog::Arg("type", type),
                           type);
}
void ReportAndroid::OnEventHomeApp() {
    // Takes no arguments, so there are no values to log or pass.
    BridgeCall::Java<void>(AndroidClass::GameActHelper(), "onEventHomeApp", "");
}

}  // namespace PLXSDK
