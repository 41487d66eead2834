#pragma once
// AppInfoManager: the app-information facade on the bridge object: install, device,
// network and the native layer's online parameters, and the channel and game ids handed
// down to it. Nothing is cached: every call asks the native layer again (through
// AppInfoAndroid), or answers its default while the native layer is off. The operations
// are static so that callers reach them also before the bridge object exists.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFrame {

class AppInfoManager : public engine::Behaviour {
public:
    static engine::Ref<AppInfoManager> Instance() { return instance_; }

    void Awake() override { instance_ = SelfRef<AppInfoManager>(); }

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

    // Operations of the other mobile platform, fixed here: no advertising id, tracking
    // state 0 (undecided), and a tracking request that is only logged.
    static std::optional<std::string> GetIDFA();
    static int32_t GetATTrackStateStatic();
    static void ShowAllowedUserATTrackStatic();

    static void ResetForTests() { instance_ = nullptr; }

private:
    static inline engine::Ref<AppInfoManager> instance_;
};

}  // namespace GameFrame
