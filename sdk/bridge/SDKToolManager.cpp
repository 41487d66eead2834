#include "sdk/bridge/SDKToolManager.h"

#include "engine/core/StaticState.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/BridgeCall.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "sdk/bridge/SDKToolAndroid.h"

namespace GameFrame {

void SDKToolManager::Awake() {
    instance_ = SelfRef<SDKToolManager>();
    isDebugVer_ = IsDebugVersion();
    // The debug question has its answer only now: a debug version carries the on-screen log
    // viewer, on whose page the games' test functions draw.
    if (isDebugVer_ && !AppSetting::IsVersionPackage) ReportExtensionGameCustom::CreateLogViewer();
}

void SDKToolManager::Start() {
    if (!AppSetting::IsVersionPackage && isDebugVer_) ShowToast(DebugPackageToast);
}

void SDKToolManager::ShowToast(const std::string& msg) {
    return BridgeCall::Facade<void>("showToast", BridgeLog::Arg("msg", msg),
                                    [&] { return SDKToolAndroid::ShowToast(msg); });
}

void SDKToolManager::ShowExitDialog() {
    return BridgeCall::Facade<void>("showExitDialog", "", [] { return SDKToolAndroid::ShowExitDialog(); });
}

void SDKToolManager::VibrateStatic(int64_t milliseconds, int32_t shakeLevel) {
    return BridgeCall::Facade<void>(
        "vibrateStatic",
        BridgeLog::Arg("milliseconds", milliseconds) + BridgeLog::Arg("shakeLevel", shakeLevel),
        [&] { return SDKToolAndroid::VibrateStatic(milliseconds, shakeLevel); });
}

void SDKToolManager::OpenUrl(const std::string& url) {
    return BridgeCall::Facade<void>("openUrl", BridgeLog::Arg("url", url),
                                    [&] { return SDKToolAndroid::OpenUrl(url); });
}

void SDKToolManager::GotoAppStore(const std::string& packageName) {
    return BridgeCall::Facade<void>("gotoAppStore", BridgeLog::Arg("packageName", packageName),
                                    [&] { return SDKToolAndroid::GotoAppStore(packageName); });
}

void SDKToolManager::OpenApp(int32_t id) {
    return BridgeCall::Facade<void>("openApp", BridgeLog::Arg("id", id),
                                    [&] { return SDKToolAndroid::OpenApp(id); });
}

bool SDKToolManager::IsAppInstalled(int32_t id) {
    return BridgeCall::Facade<bool>("isAppInstalled", BridgeLog::Arg("id", id),
                                    [&] { return SDKToolAndroid::IsAppInstalled(id); });
}

void SDKToolManager::CopyMsgToClipboard(const std::string& msg) {
    return BridgeCall::Facade<void>("copyMsgToClipboard", BridgeLog::Arg("msg", msg),
                                    [&] { return SDKToolAndroid::CopyMsgToClipboard(msg); });
}

std::optional<std::string> SDKToolManager::GetClipboardMsg() {
    return BridgeCall::Facade<std::optional<std::string>>("getClipboardMsg", "",
                                                          [] { return SDKToolAndroid::GetClipboardMsg(); });
}

void SDKToolManager::Copy2SystemDCIM(const std::string& copyFile) {
    return BridgeCall::Facade<void>("copy2SystemDCIM", BridgeLog::Arg("copyFile", copyFile),
                                    [&] { return SDKToolAndroid::Copy2SystemDCIM(copyFile); });
}

std::optional<std::string> SDKToolManager::GetNetworkTypeStatic() {
    return BridgeCall::Facade<std::optional<std::string>>(
        "getNetworkTypeStatic", "", [] { return SDKToolAndroid::GetNetworkTypeStatic(); });
}

int32_t SDKToolManager::GetNetworkingStateStatic() {
    return BridgeCall::Facade<int32_t>("getNetworkingStateStatic", "",
                                       [] { return SDKToolAndroid::GetNetworkingStateStatic(); });
}

bool SDKToolManager::IsShowPolicy() {
    return BridgeCall::Facade<bool>("isShowPolicy", "", [] { return SDKToolAndroid::IsShowPolicy(); });
}

void SDKToolManager::GotoPrivacyPolicyStatic() {
    return BridgeCall::Facade<void>("gotoPrivacyPolicyStatic", "",
                                    [] { return SDKToolAndroid::GotoPrivacyPolicyStatic(); });
}

void SDKToolManager::GotoTermsServiceStatic() {
    return BridgeCall::Facade<void>("gotoTermsServiceStatic", "",
                                    [] { return SDKToolAndroid::GotoTermsServiceStatic(); });
}

bool SDKToolManager::IsShowRealNameRegistration() {
    return BridgeCall::Facade<bool>("isShowRealNameRegistration", "",
                                    [] { return SDKToolAndroid::IsShowRealNameRegistration(); });
}

bool SDKToolManager::IsShowContactInformation() {
    return BridgeCall::Facade<bool>("isShowContactInformation", "",
                                    [] { return SDKToolAndroid::IsShowContactInformation(); });
}

int32_t SDKToolManager::GetGameBanHaoType() {
    return BridgeCall::Facade<int32_t>("getGameBanHaoType", "",
                                       [] { return SDKToolAndroid::GetGameBanHaoType(); });
}

void SDKToolManager::ShowGameBanHao() {
    return BridgeCall::Facade<void>("showGameBanHao", "", [] { return SDKToolAndroid::ShowGameBanHao(); });
}

std::optional<std::string> SDKToolManager::GetShiLingTiShiStatic() {
    return BridgeCall::Facade<std::optional<std::string>>(
        "getShiLingTiShiStatic", "", [] { return SDKToolAndroid::GetShiLingTiShiStatic(); });
}

std::optional<std::string> SDKToolManager::CheckSensitiveWord(const std::string& content) {
    return BridgeCall::Facade<std::optional<std::string>>(
        "checkSensitiveWord", BridgeLog::Arg("content", content),
        [&] { return SDKToolAndroid::CheckSensitiveWord(content); });
}

bool SDKToolManager::CanShowOppoGameCenterStatic() {
    return BridgeCall::Facade<bool>("canShowOppoGameCenterStatic", "",
                                    [] { return SDKToolAndroid::CanShowOppoGameCenterStatic(); });
}

void SDKToolManager::OpenOppoGameCenterStatic() {
    return BridgeCall::Facade<void>("openOppoGameCenterStatic", "",
                                    [] { return SDKToolAndroid::OpenOppoGameCenterStatic(); });
}

int32_t SDKToolManager::GetDurationTimeStatic() {
    return BridgeCall::Facade<int32_t>("getDurationTimeStatic", "",
                                       [] { return SDKToolAndroid::GetDurationTimeStatic(); });
}

int32_t SDKToolManager::GetDaysByFirstLaunch() {
    return BridgeCall::Facade<int32_t>("getDaysByFirstLaunch", "",
                                       [] { return SDKToolAndroid::GetDaysByFirstLaunch(); });
}

std::optional<std::string> SDKToolManager::GetPreviousVersion() {
    return BridgeCall::Facade<std::optional<std::string>>(
        "getPreviousVersion", "", [] { return SDKToolAndroid::GetPreviousVersion(); });
}

bool SDKToolManager::OnlineResStatic() {
    return BridgeCall::Facade<bool>("onlineResStatic", "", [] { return SDKToolAndroid::OnlineResStatic(); });
}

bool SDKToolManager::IsDebugVersion() {
    return BridgeCall::Facade<bool>("isDebugVersion", "", [] { return SDKToolAndroid::IsDebugVersion(); });
}

int32_t SDKToolManager::GetAppDebugStatic() {
    return BridgeCall::Facade<int32_t>("getAppDebugStatic", "",
                                       [] { return SDKToolAndroid::GetAppDebugStatic(); });
}

void SDKToolManager::SetAppDebugStatic(int32_t debug) {
    return BridgeCall::Facade<void>("setAppDebugStatic", BridgeLog::Arg("debug", debug),
                                    [&] { return SDKToolAndroid::SetAppDebugStatic(debug); });
}

int32_t SDKToolManager::GetKeyboardHeightStatic() {
    return BridgeCall::Facade<int32_t>("getKeyboardHeightStatic", "",
                                       [] { return SDKToolAndroid::GetKeyboardHeightStatic(); });
}

void SDKToolManager::End() {
    return BridgeCall::Facade<void>("end", "", [] { return SDKToolAndroid::End(); });
}

void SDKToolManager::NotifyGameStart() {
    return BridgeCall::Facade<void>("notifyGameStart", "", [] { return SDKToolAndroid::NotifyGameStart(); });
}

void SDKToolManager::ShowUnionGameStatic(int32_t gameType, const std::string& gameName) {
    return BridgeCall::Facade<void>(
        "showUnionGameStatic", BridgeLog::Arg("gameType", gameType) + BridgeLog::Arg("gameName", gameName),
        [&] { return SDKToolAndroid::ShowUnionGameStatic(gameType, gameName); });
}

void SDKToolManager::GoUnionGameHomeStatic() {
    return BridgeCall::Facade<void>("goUnionGameHomeStatic", "",
                                    [] { return SDKToolAndroid::GoUnionGameHomeStatic(); });
}

int32_t SDKToolManager::GetGameHomePageEngineStatic() {
    return BridgeCall::Facade<int32_t>("getGameHomePageEngineStatic", "",
                                       [] { return SDKToolAndroid::GetGameHomePageEngineStatic(); });
}

void SDKToolManager::PreloadEffect(const std::string& path) {
    return BridgeCall::Facade<void>("preloadEffect", BridgeLog::Arg("path", path),
                                    [&] { return SDKToolAndroid::PreloadEffect(path); });
}

int32_t SDKToolManager::PlayEffect(const std::string& path, bool isLoop) {
    return BridgeCall::Facade<int32_t>("playEffect",
                                       BridgeLog::Arg("path", path) + BridgeLog::Arg("isLoop", isLoop),
                                       [&] { return SDKToolAndroid::PlayEffect(path, isLoop); });
}

int32_t SDKToolManager::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return BridgeCall::Facade<int32_t>(
        "playEffect",
        BridgeLog::Arg("path", path) + BridgeLog::Arg("isLoop", isLoop) + BridgeLog::Arg("pitch", pitch) +
            BridgeLog::Arg("pan", pan) + BridgeLog::Arg("gain", gain),
        [&] { return SDKToolAndroid::PlayEffect(path, isLoop, pitch, pan, gain); });
}

void SDKToolManager::PauseEffect(int32_t soundId) {
    return BridgeCall::Facade<void>("pauseEffect", BridgeLog::Arg("soundId", soundId),
                                    [&] { return SDKToolAndroid::PauseEffect(soundId); });
}

void SDKToolManager::ResumeEffect(int32_t soundId) {
    return BridgeCall::Facade<void>("resumeEffect", BridgeLog::Arg("soundId", soundId),
                                    [&] { return SDKToolAndroid::ResumeEffect(soundId); });
}

void SDKToolManager::StopEffect(int32_t soundId) {
    return BridgeCall::Facade<void>("stopEffect", BridgeLog::Arg("soundId", soundId),
                                    [&] { return SDKToolAndroid::StopEffect(soundId); });
}

float SDKToolManager::GetEffectsVolume() {
    return BridgeCall::Facade<float>("getEffectsVolume", "",
                                     [] { return SDKToolAndroid::GetEffectsVolume(); });
}

void SDKToolManager::SetEffectsVolume(float volume) {
    return BridgeCall::Facade<void>("setEffectsVolume", BridgeLog::Arg("volume", volume),
                                    [&] { return SDKToolAndroid::SetEffectsVolume(volume); });
}

void SDKToolManager::UnloadEffect(const std::string& path) {
    return BridgeCall::Facade<void>("unloadEffect", BridgeLog::Arg("path", path),
                                    [&] { return SDKToolAndroid::UnloadEffect(path); });
}

void SDKToolManager::PauseAllEffects() {
    return BridgeCall::Facade<void>("pauseAllEffects", "", [] { return SDKToolAndroid::PauseAllEffects(); });
}

void SDKToolManager::ResumeAllEffects() {
    return BridgeCall::Facade<void>("resumeAllEffects", "",
                                    [] { return SDKToolAndroid::ResumeAllEffects(); });
}

void SDKToolManager::StopAllEffects() {
    return BridgeCall::Facade<void>("stopAllEffects", "", [] { return SDKToolAndroid::StopAllEffects(); });
}

void SDKToolManager::SetAudioFocus(bool isAudioFocus) {
    return BridgeCall::Facade<void>("setAudioFocus", BridgeLog::Arg("isAudioFocus", isAudioFocus),
                                    [&] { return SDKToolAndroid::SetAudioFocus(isAudioFocus); });
}

int32_t SDKToolManager::IsAllowedUserNotificationStatic() {
    return BridgeCall::Facade<int32_t>("isAllowedUserNotificationStatic", "",
                                       [] { return SDKToolAndroid::IsAllowedUserNotificationStatic(); });
}

void SDKToolManager::ShowAllowedUserNotificationStatic() {
    return BridgeCall::Facade<void>("showAllowedUserNotificationStatic", "",
                                    [] { return SDKToolAndroid::ShowAllowedUserNotificationStatic(); });
}

void SDKToolManager::CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                                      const std::string& dateStr, int32_t type) {
    return BridgeCall::Facade<void>(
        "createUserNotificationInfoStatic",
        BridgeLog::Arg("title", title) + BridgeLog::Arg("content", content) +
            BridgeLog::Arg("dateStr", dateStr) + BridgeLog::Arg("type", type),
        [&] { return SDKToolAndroid::CreateUserNotificationInfoStatic(title, content, dateStr, type); });
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) {
    return BridgeCall::Facade<void>(
        "createBadgeNumberNotificationInfoStatic", BridgeLog::Arg("dateStr", dateStr),
        [&] { return SDKToolAndroid::CreateBadgeNumberNotificationInfoStatic(dateStr); });
}

void SDKToolManager::CancelUserNotificationInfoStatic() {
    return BridgeCall::Facade<void>("cancelUserNotificationInfoStatic", "",
                                    [] { return SDKToolAndroid::CancelUserNotificationInfoStatic(); });
}

std::optional<std::string> SDKToolManager::CreateQRcodeSyncStatic(const std::string& content,
                                                                  int32_t widthPix, int32_t heightPix,
                                                                  int32_t padding) {
    return BridgeCall::Facade<std::optional<std::string>>(
        "createQRcodeSyncStatic",
        BridgeLog::Arg("content", content) + BridgeLog::Arg("widthPix", widthPix) +
            BridgeLog::Arg("heightPix", heightPix) + BridgeLog::Arg("padding", padding),
        [&] { return SDKToolAndroid::CreateQRcodeSyncStatic(content, widthPix, heightPix, padding); });
}

std::optional<std::string> SDKToolManager::CreateQRcodeAsyncStatic(const std::string& content,
                                                                   int32_t widthPix, int32_t heightPix,
                                                                   int32_t padding) {
    return BridgeCall::Facade<std::optional<std::string>>(
        "createQRcodeAsyncStatic",
        BridgeLog::Arg("content", content) + BridgeLog::Arg("widthPix", widthPix) +
            BridgeLog::Arg("heightPix", heightPix) + BridgeLog::Arg("padding", padding),
        [&] { return SDKToolAndroid::CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding); });
}

void SDKToolManager::VibrateStatic_Override(int64_t milliseconds, int32_t shakeLevel) {
    if (GlobalData::Vibration() != 0) VibrateStatic(milliseconds, shakeLevel);
}

std::optional<std::string> SDKToolManager::CheckSensitiveWord_M(const std::string& content) {
    if (LangModule::IsChinaPhone()) return CheckSensitiveWord(content);
    CLog::LogFrame("目前手机为非简体环境不需要检测敏感词");
    return std::string();
}

void SDKToolManager::NotifyGameStart_Override() {
    BridgeLog::FacadeCall("notifyGameStart_Override");
    NotifyGameStart();
}

bool SDKToolManager::IsGameHomeOnThisEngine() {
    return GetGameHomePageEngineStatic() == 1;
}

void SDKToolManager::CheckAllowedUserNotification() {
    int32_t allowed = IsAllowedUserNotificationStatic();
    CLog::LogFrame("检查APP是否拥有消息权限结果=" + std::to_string(allowed));
    if (allowed == 0) {
        CLog::LogFrame("请求开启通知权限");
        ShowAllowedUserNotificationStatic();
    }
}

void SDKToolManager::CreateUserNotificationInfoStatic_Override(const std::string& title,
                                                               const std::string& content,
                                                               const std::string& dateStr, int32_t type) {
    if (IsAllowedUserNotificationStatic() != 0)
        CreateUserNotificationInfoStatic(title, content, dateStr, type);
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr) {
    if (IsAllowedUserNotificationStatic() != 0) CreateBadgeNumberNotificationInfoStatic(dateStr);
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::SDKToolManager::ResetForTests)
