#pragma once
// AppInfoAndroid: the app-information calls on the native helper classes, one per Java
// method (GameActHelper; online parameters on BaseActivityHelper).
#include <cstdint>
#include <optional>
#include <string>

namespace GameFrame {

class AppInfoAndroid {
public:
    static std::optional<std::string> GetPackageName();
    static std::optional<std::string> GetVersionName();
    static std::optional<std::string> GetInstallVersion();
    static bool IsInstallVersion();
    static std::optional<std::string> GetAppChannel();
    static int32_t GetAppChannelId();
    static void SetAppChannelId(int32_t channelId);
    static bool IsFirstStartVer();
    static int32_t GetStartNum();
    static int64_t GetFirstInstallTime();
    static int32_t GetScreenWidth();
    static int32_t GetScreenHeight();
    static int32_t GetSystemLanguage();
    static std::optional<std::string> GetDeviceId();
    static std::optional<std::string> GetUUID();
    static bool IsWifi();
    static bool IsRootSystem();
    static std::optional<std::string> GetOsCountryCode();
    static int32_t GetPublishCountryCode();
    static std::optional<std::string> GetPhoneInfo();
    static std::optional<std::string> GetLocalMacAddress();
    static std::optional<std::string> GetAndroidId();
    static std::optional<std::string> GetIMEI();
    static std::optional<std::string> GetIMSI();
    static int64_t GetAppBuildTime();
    static void ShowPreferences();
    static int32_t GetSDAvailableSizeStatic();
    static int32_t GetDesignModeStatic();
    static bool ShowMoreGameStatic();
    static std::optional<std::string> GetOnlineConfigParams(const std::string& param);
    static std::optional<std::string> GetOnlineConfigParamsByAppVer(const std::string& param);
    static void SetGameId(int32_t gameId);
    static int32_t GetDeviceLocalStatic();
    static void JumpToAppSetting();
};

}  // namespace GameFrame
