/*
 * Forwards each device-tool call to a static-style helper on the Java side through
 * BridgeCall::Java. Every method follows one pattern: the helper class, the Java method name as a
 * string, a text describing the arguments for the log, then the arguments themselves. The template
 * argument gives the result type. The methods keep no state and do not call each other, so any
 * order or caching is up to the caller.
 */
#include "sdk/bridge/SDKToolAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {

// The argument appears twice on purpose: once inside BridgeLog::Arg for the log text and once as
// the value that is sent. A parameter added to only one of the two places is either missing from
// the log or never reaches Java. The compiler does not check the method name against the Java
// class, so a rename must be made on both sides.
void SDKToolAndroid::ShowToast(const std::string& msg) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showToast", BridgeLog::Arg("msg", msg),
                                  msg);
}

// With no arguments the log text is the empty string; it still has to be passed, because it comes
// before the call's own arguments. Returning a void expression is legal C++ and lets all methods
// share one form.
void SDKToolAndroid::ShowExitDialog() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showExitDialog", "");
}

// Java's long and int are different parameter types in a method signature, so the 64-bit
// milliseconds and the 32-bit shakeLevel should keep their widths. The descriptions are joined
// with + in the same order as the values.
void SDKToolAndroid::VibrateStatic(int64_t milliseconds, int32_t shakeLevel) {
    return BridgeCall::Java<void>(
        AndroidClass::GameActHelper(), "vibrateStatic",
        BridgeLog::Arg("milliseconds", milliseconds) + BridgeLog::Arg("shakeLevel", shakeLevel), milliseconds,
        shakeLevel);
}

void SDKToolAndroid::OpenUrl(const std::string& url) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "openUrl", BridgeLog::Arg("url", url), url);
}

void SDKToolAndroid::GotoAppStore(const std::string& packageName) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "gotoAppStore",
                                  BridgeLog::Arg("packageName", packageName), packageName);
}

// Does not ask IsAppInstalled first; a caller that cares has to do so itself, with the same id.
void SDKToolAndroid::OpenApp(int32_t id) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "openApp", BridgeLog::Arg("id", id), id);
}

bool SDKToolAndroid::IsAppInstalled(int32_t id) {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isAppInstalled", BridgeLog::Arg("id", id),
                                  id);
}

void SDKToolAndroid::CopyMsgToClipboard(const std::string& msg) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "copyMsgToClipboard",
                                  BridgeLog::Arg("msg", msg), msg);
}

// The optional keeps "no text" apart from an empty text, so callers must test it before reading
// the value. The other string queries here return their answers the same way.
std::optional<std::string> SDKToolAndroid::GetClipboardMsg() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getClipboardMsg", "");
}

void SDKToolAndroid::Copy2SystemDCIM(const std::string& copyFile) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "copy2SystemDCIM",
                                  BridgeLog::Arg("copyFile", copyFile), copyFile);
}

// This text and the number from GetNetworkingStateStatic come from two separate calls, so a
// network change between them can make the two disagree.
std::optional<std::string> SDKToolAndroid::GetNetworkTypeStatic() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getNetworkTypeStatic",
                                                        "");
}

int32_t SDKToolAndroid::GetNetworkingStateStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getNetworkingStateStatic", "");
}

// Nothing is remembered here: each call asks Java again. PLXSDKManager is the place that caches
// switch states.
bool SDKToolAndroid::IsShowPolicy() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowPolicy", "");
}

void SDKToolAndroid::GotoPrivacyPolicyStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "gotoPrivacyPolicyStatic", "");
}

void SDKToolAndroid::GotoTermsServiceStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "gotoTermsServiceStatic", "");
}

bool SDKToolAndroid::IsShowRealNameRegistration() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowRealNameRegistration", "");
}

bool SDKToolAndroid::IsShowContactInformation() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowContactInformation", "");
}

// Returns the Java number as it is, without turning it into an enum or a yes/no answer, so its
// interpretation is left to the caller.
int32_t SDKToolAndroid::GetGameBanHaoType() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getGameBanHaoType", "");
}

void SDKToolAndroid::ShowGameBanHao() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showGameBanHao", "");
}

std::optional<std::string> SDKToolAndroid::GetShiLingTiShiStatic() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(),
                                                        "getShiLingTiShiStatic", "");
}

// Hands back whatever text Java answers instead of a verdict, and an empty optional is possible,
// so the caller must handle both.
std::optional<std::string> SDKToolAndroid::CheckSensitiveWord(const std::string& content) {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "checkSensitiveWord",
                                                        BridgeLog::Arg("content", content), content);
}

bool SDKToolAndroid::CanShowOppoGameCenterStatic() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "canShowOppoGameCenterStatic", "");
}

void SDKToolAndroid::OpenOppoGameCenterStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "openOppoGameCenterStatic", "");
}

int32_t SDKToolAndroid::GetDurationTimeStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getDurationTimeStatic", "");
}

int32_t SDKToolAndroid::GetDaysByFirstLaunch() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getDaysByFirstLaunch", "");
}

// An empty optional has to be handled before the version is compared with another one.
std::optional<std::string> SDKToolAndroid::GetPreviousVersion() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getPreviousVersion",
                                                        "");
}

bool SDKToolAndroid::OnlineResStatic() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "onlineResStatic", "");
}

// A yes/no answer from the game helper; it is separate from the number that GetAppDebugStatic
// reads from the other helper class, and neither call consults the other.
bool SDKToolAndroid::IsDebugVersion() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isDebugVersion", "");
}

// This getter and its setter below go to BaseActivityHelper, while the other methods here use
// GameActHelper. Moving the pair to the common helper would look the methods up in the wrong
// class.
int32_t SDKToolAndroid::GetAppDebugStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::BaseActivityHelper(), "getAppDebugStatic", "");
}

void SDKToolAndroid::SetAppDebugStatic(int32_t debug) {
    return BridgeCall::Java<void>(AndroidClass::BaseActivityHelper(), "setAppDebugStatic",
                                  BridgeLog::Arg("debug", debug), debug);
}

// The height is passed on as Java reports it; no conversion to the engine's UI units happens here.
int32_t SDKToolAndroid::GetKeyboardHeightStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getKeyboardHeightStatic", "");
}

void SDKToolAndroid::End() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "end", "");
}

void SDKToolAndroid::NotifyGameStart() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "notifyGameStart", "");
}

// The type goes before the name in the log text and in the call alike.
void SDKToolAndroid::ShowUnionGameStatic(int32_t gameType, const std::string& gameName) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showUnionGameStatic",
                                  BridgeLog::Arg("gameType", gameType) + BridgeLog::Arg("gameName", gameName),
                                  gameType, gameName);
}

void SDKToolAndroid::GoUnionGameHomeStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "goUnionGameHomeStatic", "");
}

int32_t SDKToolAndroid::GetGameHomePageEngineStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getGameHomePageEngineStatic", "");
}

// Effects are preloaded, played and unloaded by path, but paused, resumed and stopped by an int
// id, so a caller has to keep track of both.
void SDKToolAndroid::PreloadEffect(const std::string& path) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "preloadEffect",
                                  BridgeLog::Arg("path", path), path);
}

int32_t SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop) {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "playEffect",
                                     BridgeLog::Arg("path", path) + BridgeLog::Arg("isLoop", isLoop), path,
                                     isLoop);
}

// Shares the Java name "playEffect" with the shorter overload, and the argument list alone tells
// the two apart. pitch, pan and gain are all floats, so swapping two of them still compiles; the
// order must stay the same here and in Java.
int32_t SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "playEffect",
                                     BridgeLog::Arg("path", path) + BridgeLog::Arg("isLoop", isLoop) +
                                         BridgeLog::Arg("pitch", pitch) + BridgeLog::Arg("pan", pan) +
                                         BridgeLog::Arg("gain", gain),
                                     path, isLoop, pitch, pan, gain);
}

void SDKToolAndroid::PauseEffect(int32_t soundId) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "pauseEffect",
                                  BridgeLog::Arg("soundId", soundId), soundId);
}

void SDKToolAndroid::ResumeEffect(int32_t soundId) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "resumeEffect",
                                  BridgeLog::Arg("soundId", soundId), soundId);
}

void SDKToolAndroid::StopEffect(int32_t soundId) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "stopEffect",
                                  BridgeLog::Arg("soundId", soundId), soundId);
}

float SDKToolAndroid::GetEffectsVolume() {
    return BridgeCall::Java<float>(AndroidClass::GameActHelper(), "getEffectsVolume", "");
}

// The volume is neither clamped nor scaled before it is sent.
void SDKToolAndroid::SetEffectsVolume(float volume) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "setEffectsVolume",
                                  BridgeLog::Arg("volume", volume), volume);
}

void SDKToolAndroid::UnloadEffect(const std::string& path) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "unloadEffect", BridgeLog::Arg("path", path),
                                  path);
}

// The three calls for all effects take no id, so they cannot leave out a single sound.
void SDKToolAndroid::PauseAllEffects() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "pauseAllEffects", "");
}

void SDKToolAndroid::ResumeAllEffects() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "resumeAllEffects", "");
}

void SDKToolAndroid::StopAllEffects() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "stopAllEffects", "");
}

// One method serves both directions; the flag tells Java which one is meant.
void SDKToolAndroid::SetAudioFocus(bool isAudioFocus) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "setAudioFocus",
                                  BridgeLog::Arg("isAudioFocus", isAudioFocus), isAudioFocus);
}

// Kept as a number rather than a bool. PermissionMgr, which asks through SDKToolManager, counts
// only the value 1 as allowed, so 0 and any other number mean no permission there.
int32_t SDKToolAndroid::IsAllowedUserNotificationStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "isAllowedUserNotificationStatic", "");
}

void SDKToolAndroid::ShowAllowedUserNotificationStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showAllowedUserNotificationStatic", "");
}

// The date travels as text and is not parsed or checked on this side. Three of the four arguments
// are strings, so swapping title, content and dateStr would still compile.
void SDKToolAndroid::CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                                      const std::string& dateStr, int32_t type) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "createUserNotificationInfoStatic",
                                  BridgeLog::Arg("title", title) + BridgeLog::Arg("content", content) +
                                      BridgeLog::Arg("dateStr", dateStr) + BridgeLog::Arg("type", type),
                                  title, content, dateStr, type);
}

void SDKToolAndroid::CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "createBadgeNumberNotificationInfoStatic",
                                  BridgeLog::Arg("dateStr", dateStr), dateStr);
}

// Takes neither a type nor a date, so it cannot pick out one of the notifications created above.
void SDKToolAndroid::CancelUserNotificationInfoStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "cancelUserNotificationInfoStatic", "");
}

// Width, height and padding are three ints in a row, in that order: 256, 256, 8 asks for a 256 by
// 256 image with padding 8. A mix-up compiles without complaint.
std::optional<std::string> SDKToolAndroid::CreateQRcodeSyncStatic(const std::string& content,
                                                                  int32_t widthPix, int32_t heightPix,
                                                                  int32_t padding) {
    return BridgeCall::Java<std::optional<std::string>>(
        AndroidClass::GameActHelper(), "createQRcodeSyncStatic",
        BridgeLog::Arg("content", content) + BridgeLog::Arg("widthPix", widthPix) +
            BridgeLog::Arg("heightPix", heightPix) + BridgeLog::Arg("padding", padding),
        content, widthPix, heightPix, padding);
}

// Differs from the sync variant only in the Java method it names. It takes no callback and returns
// the immediate answer of the call, so that answer should not be taken as proof that the image is
// finished.
std::optional<std::string> SDKToolAndroid::CreateQRcodeAsyncStatic(const std::string& content,
                                                                   int32_t widthPix, int32_t heightPix,
                                                                   int32_t padding) {
    return BridgeCall::Java<std::optional<std::string>>(
        AndroidClass::GameActHelper(), "createQRcodeAsyncStatic",
        BridgeLog::Arg("content", content) + BridgeLog::Arg("widthPix", widthPix) +
            BridgeLog::Arg("heightPix", heightPix) + BridgeLog::Arg("padding", padding),
        content, widthPix, heightPix, padding);
}

}  // namespace GameFrame
