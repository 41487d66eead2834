#include "sdk/bridge/AppInfoManager.h"

#include "engine/core/StaticState.h"
#include "framework/kernel/core/AppSetting.h"
#include "sdk/bridge/AppInfoAndroid.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {

std::optional<std::string> AppInfoManager::GetPackageName() {
    return BridgeCall::Facade<std::optional<std::string>>("getPackageName", "",
                                                          [] { return AppInfoAndroid::GetPackageName(); });
}

std::optional<std::string> AppInfoManager::GetVersionName() {
    return BridgeCall::Facade<std::optional<std::string>>("getVersionName", "",
                                                          [] { return AppInfoAndroid::GetVersionName(); });
}

std::optional<std::string> AppInfoManager::GetInstallVersion() {
    return BridgeCall::Facade<std::optional<std::string>>("getInstallVersion", "",
                                                          [] { return AppInfoAndroid::GetInstallVersion(); });
}

bool AppInfoManager::IsInstallVersion() {
    return BridgeCall::Facade<bool>("isInstallVersion", "",
                                    [] { return AppInfoAndroid::IsInstallVersion(); });
}

std::optional<std::string> AppInfoManager::GetAppChannel() {
    return BridgeCall::Facade<std::optional<std::string>>("getAppChannel", "",
                                                          [] { return AppInfoAndroid::GetAppChannel(); });
}

int32_t AppInfoManager::GetAppChannelId() {
    return BridgeCall::Facade<int32_t>("getAppChannelId", "",
                                       [] { return AppInfoAndroid::GetAppChannelId(); });
}

void AppInfoManager::SetAppChannelId(int32_t channelId) {
    return BridgeCall::Facade<void>("setAppChannelId", BridgeLog::Arg("channelId", channelId),
                                    [&] { return AppInfoAndroid::SetAppChannelId(channelId); });
}

bool AppInfoManager::IsFirstStartVer() {
    return BridgeCall::Facade<bool>("isFirstStartVer", "", [] { return AppInfoAndroid::IsFirstStartVer(); });
}

int32_t AppInfoManager::GetStartNum() {
    return BridgeCall::Facade<int32_t>("getStartNum", "", [] { return AppInfoAndroid::GetStartNum(); });
}

int64_t AppInfoManager::GetFirstInstallTime() {
    return BridgeCall::Facade<int64_t>("getFirstInstallTime", "",
                                       [] { return AppInfoAndroid::GetFirstInstallTime(); });
}

int32_t AppInfoManager::GetScreenWidth() {
    return BridgeCall::Facade<int32_t>("getScreenWidth", "", [] { return AppInfoAndroid::GetScreenWidth(); });
}

int32_t AppInfoManager::GetScreenHeight() {
    return BridgeCall::Facade<int32_t>("getScreenHeight", "",
                                       [] { return AppInfoAndroid::GetScreenHeight(); });
}

int32_t AppInfoManager::GetSystemLanguage() {
    return BridgeCall::Facade<int32_t>("getSystemLanguage", "",
                                       [] { return AppInfoAndroid::GetSystemLanguage(); });
}

std::optional<std::string> AppInfoManager::GetDeviceId() {
    return BridgeCall::Facade<std::optional<std::string>>("getDeviceId", "",
                                                          [] { return AppInfoAndroid::GetDeviceId(); });
}

std::optional<std::string> AppInfoManager::GetUUID() {
    return BridgeCall::Facade<std::optional<std::string>>("getUUID", "",
                                                          [] { return AppInfoAndroid::GetUUID(); });
}

bool AppInfoManager::IsWifi() {
    return BridgeCall::Facade<bool>("isWifi", "", [] { return AppInfoAndroid::IsWifi(); });
}

bool AppInfoManager::IsRootSystem() {
    return BridgeCall::Facade<bool>("isRootSystem", "", [] { return AppInfoAndroid::IsRootSystem(); });
}

std::optional<std::string> AppInfoManager::GetOsCountryCode() {
    return BridgeCall::Facade<std::optional<std::string>>("getOsCountryCode", "",
                                                          [] { return AppInfoAndroid::GetOsCountryCode(); });
}

int32_t AppInfoManager::GetPublishCountryCode() {
    return BridgeCall::Facade<int32_t>("getPublishCountryCode", "",
                                       [] { return AppInfoAndroid::GetPublishCountryCode(); });
}

std::optional<std::string> AppInfoManager::GetPhoneInfo() {
    return BridgeCall::Facade<std::optional<std::string>>("getPhoneInfo", "",
                                                          [] { return AppInfoAndroid::GetPhoneInfo(); });
}

std::optional<std::string> AppInfoManager::GetLocalMacAddress() {
    return BridgeCall::Facade<std::optional<std::string>>(
        "getLocalMacAddress", "", [] { return AppInfoAndroid::GetLocalMacAddress(); });
}

std::optional<std::string> AppInfoManager::GetAndroidId() {
    return BridgeCall::Facade<std::optional<std::string>>("getAndroidId", "",
                                                          [] { return AppInfoAndroid::GetAndroidId(); });
}

std::optional<std::string> AppInfoManager::GetIMEI() {
    return BridgeCall::Facade<std::optional<std::string>>("getIMEI", "",
                                                          [] { return AppInfoAndroid::GetIMEI(); });
}

std::optional<std::string> AppInfoManager::GetIMSI() {
    return BridgeCall::Facade<std::optional<std::string>>("getIMSI", "",
                                                          [] { return AppInfoAndroid::GetIMSI(); });
}

int64_t AppInfoManager::GetAppBuildTime() {
    return BridgeCall::Facade<int64_t>("getAppBuildTime", "",
                                       [] { return AppInfoAndroid::GetAppBuildTime(); });
}

void AppInfoManager::ShowPreferences() {
    return BridgeCall::Facade<void>("showPreferences", "", [] { return AppInfoAndroid::ShowPreferences(); });
}

int32_t AppInfoManager::GetSDAvailableSizeStatic() {
    return BridgeCall::Facade<int32_t>("getSDAvailableSizeStatic", "",
                                       [] { return AppInfoAndroid::GetSDAvailableSizeStatic(); });
}

int32_t AppInfoManager::GetDesignModeStatic() {
    return BridgeCall::Facade<int32_t>("getDesignModeStatic", "",
                                       [] { return AppInfoAndroid::GetDesignModeStatic(); });
}

bool AppInfoManager::ShowMoreGameStatic() {
    return BridgeCall::Facade<bool>("showMoreGameStatic", "",
                                    [] { return AppInfoAndroid::ShowMoreGameStatic(); });
}

std::optional<std::string> AppInfoManager::GetOnlineConfigParams(const std::string& param) {
    return BridgeCall::Facade<std::optional<std::string>>(
        "getOnlineConfigParams", BridgeLog::Arg("param", param),
        [&] { return AppInfoAndroid::GetOnlineConfigParams(param); });
}

std::optional<std::string> AppInfoManager::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return BridgeCall::Facade<std::optional<std::string>>(
        "getOnlineConfigParamsByAppVer", BridgeLog::Arg("param", param),
        [&] { return AppInfoAndroid::GetOnlineConfigParamsByAppVer(param); });
}

void AppInfoManager::SetGameId(int32_t gameId) {
    return BridgeCall::Facade<void>("setGameId", BridgeLog::Arg("gameId", gameId),
                                    [&] { return AppInfoAndroid::SetGameId(gameId); });
}

int32_t AppInfoManager::GetDeviceLocalStatic() {
    return BridgeCall::Facade<int32_t>("getDeviceLocalStatic", "",
                                       [] { return AppInfoAndroid::GetDeviceLocalStatic(); });
}

void AppInfoManager::JumpToAppSetting() {
    return BridgeCall::Facade<void>("jumpToAppSetting", "",
                                    [] { return AppInfoAndroid::JumpToAppSetting(); });
}

std::optional<std::string> AppInfoManager::GetIDFA() {
    BridgeLog::FacadeCall("getIDFA");
    if (AppSetting::IsIgnoreSDK) return std::nullopt;
    BridgeLog::FacadeResult(std::optional<std::string>());
    return std::nullopt;
}

int32_t AppInfoManager::GetATTrackStateStatic() {
    BridgeLog::FacadeCall("getATTrackStateStatic");
    if (AppSetting::IsIgnoreSDK) return 0;
    BridgeLog::FacadeResult(int32_t{0});
    return 0;
}

void AppInfoManager::ShowAllowedUserATTrackStatic() {
    BridgeLog::FacadeCall("showAllowedUserATTrackStatic");
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AppInfoManager::ResetForTests)
