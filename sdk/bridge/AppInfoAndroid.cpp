#include "sdk/bridge/AppInfoAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {

std::optional<std::string> AppInfoAndroid::GetPackageName() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getPackageName", "");
}

std::optional<std::string> AppInfoAndroid::GetVersionName() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getVersionName", "");
}

std::optional<std::string> AppInfoAndroid::GetInstallVersion() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getInstallVersion",
                                                        "");
}

bool AppInfoAndroid::IsInstallVersion() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isInstallVersion", "");
}

std::optional<std::string> AppInfoAndroid::GetAppChannel() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getAppChannel", "");
}

int32_t AppInfoAndroid::GetAppChannelId() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getAppChannelId", "");
}

void AppInfoAndroid::SetAppChannelId(int32_t channelId) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "setAppChannelId",
                                  BridgeLog::Arg("channelId", channelId), channelId);
}

bool AppInfoAndroid::IsFirstStartVer() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isFirstStartVer", "");
}

int32_t AppInfoAndroid::GetStartNum() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getStartNum", "");
}

int64_t AppInfoAndroid::GetFirstInstallTime() {
    return BridgeCall::Java<int64_t>(AndroidClass::GameActHelper(), "getFirstInstallTime", "");
}

int32_t AppInfoAndroid::GetScreenWidth() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getScreenWidth", "");
}

int32_t AppInfoAndroid::GetScreenHeight() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getScreenHeight", "");
}

int32_t AppInfoAndroid::GetSystemLanguage() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getSystemLanguage", "");
}

std::optional<std::string> AppInfoAndroid::GetDeviceId() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getDeviceId", "");
}

std::optional<std::string> AppInfoAndroid::GetUUID() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getUUID", "");
}

bool AppInfoAndroid::IsWifi() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isWifi", "");
}

bool AppInfoAndroid::IsRootSystem() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isRootSystem", "");
}

std::optional<std::string> AppInfoAndroid::GetOsCountryCode() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getOsCountryCode",
                                                        "");
}

int32_t AppInfoAndroid::GetPublishCountryCode() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getPublishCountryCode", "");
}

std::optional<std::string> AppInfoAndroid::GetPhoneInfo() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getPhoneInfo", "");
}

std::optional<std::string> AppInfoAndroid::GetLocalMacAddress() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getLocalMacAddress",
                                                        "");
}

std::optional<std::string> AppInfoAndroid::GetAndroidId() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getAndroidId", "");
}

std::optional<std::string> AppInfoAndroid::GetIMEI() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getIMEI", "");
}

std::optional<std::string> AppInfoAndroid::GetIMSI() {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getIMSI", "");
}

int64_t AppInfoAndroid::GetAppBuildTime() {
    return BridgeCall::Java<int64_t>(AndroidClass::GameActHelper(), "getAppBuildTime", "");
}

void AppInfoAndroid::ShowPreferences() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showPreferences", "");
}

int32_t AppInfoAndroid::GetSDAvailableSizeStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getSDAvailableSizeStatic", "");
}

int32_t AppInfoAndroid::GetDesignModeStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getDesignModeStatic", "");
}

bool AppInfoAndroid::ShowMoreGameStatic() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "showMoreGameStatic", "");
}

std::optional<std::string> AppInfoAndroid::GetOnlineConfigParams(const std::string& param) {
    return BridgeCall::Java<std::optional<std::string>>(
        AndroidClass::BaseActivityHelper(), "getOnlineConfigParams", BridgeLog::Arg("param", param), param);
}

std::optional<std::string> AppInfoAndroid::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::BaseActivityHelper(),
                                                        "getOnlineConfigParamsByAppVer",
                                                        BridgeLog::Arg("param", param), param);
}

void AppInfoAndroid::SetGameId(int32_t gameId) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "setGameId",
                                  BridgeLog::Arg("gameId", gameId), gameId);
}

int32_t AppInfoAndroid::GetDeviceLocalStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getDeviceLocalStatic", "");
}

void AppInfoAndroid::JumpToAppSetting() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "jumpToAppSetting", "");
}

}  // namespace GameFrame
