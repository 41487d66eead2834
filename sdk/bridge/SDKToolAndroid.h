#pragma once
// SDKToolAndroid: the device-tools calls on the native helper classes, one per Java method
// (GameActHelper; the app-debug flag on BaseActivityHelper).
#include <cstdint>
#include <optional>
#include <string>

namespace GameFrame {

class SDKToolAndroid {
public:
    static void ShowToast(const std::string& msg);
    static void ShowExitDialog();
    static void VibrateStatic(int64_t milliseconds, int32_t shakeLevel);
    static void OpenUrl(const std::string& url);
    static void GotoAppStore(const std::string& packageName);
    static void OpenApp(int32_t id);
    static bool IsAppInstalled(int32_t id);
    static void CopyMsgToClipboard(const std::string& msg);
    static std::optional<std::string> GetClipboardMsg();
    static void Copy2SystemDCIM(const std::string& copyFile);
    static std::optional<std::string> GetNetworkTypeStatic();
    static int32_t GetNetworkingStateStatic();
    static bool IsShowPolicy();
    static void GotoPrivacyPolicyStatic();
    static void GotoTermsServiceStatic();
    static bool IsShowRealNameRegistration();
    static bool IsShowContactInformation();
    static int32_t GetGameBanHaoType();
    static void ShowGameBanHao();
    static std::optional<std::string> GetShiLingTiShiStatic();
    static std::optional<std::string> CheckSensitiveWord(const std::string& content);
    static bool CanShowOppoGameCenterStatic();
    static void OpenOppoGameCenterStatic();
    static int32_t GetDurationTimeStatic();
    static int32_t GetDaysByFirstLaunch();
    static std::optional<std::string> GetPreviousVersion();
    static bool OnlineResStatic();
    static bool IsDebugVersion();
    static int32_t GetAppDebugStatic();
    static void SetAppDebugStatic(int32_t debug);
    static int32_t GetKeyboardHeightStatic();
    static void End();
    static void NotifyGameStart();
    static void ShowUnionGameStatic(int32_t gameType, const std::string& gameName);
    static void GoUnionGameHomeStatic();
    static int32_t GetGameHomePageEngineStatic();
    static void PreloadEffect(const std::string& path);
    static int32_t PlayEffect(const std::string& path, bool isLoop);
    static int32_t PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
    static void PauseEffect(int32_t soundId);
    static void ResumeEffect(int32_t soundId);
    static void StopEffect(int32_t soundId);
    static float GetEffectsVolume();
    static void SetEffectsVolume(float volume);
    static void UnloadEffect(const std::string& path);
    static void PauseAllEffects();
    static void ResumeAllEffects();
    static void StopAllEffects();
    static void SetAudioFocus(bool isAudioFocus);
    static int32_t IsAllowedUserNotificationStatic();
    static void ShowAllowedUserNotificationStatic();
    static void CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                                 const std::string& dateStr, int32_t type);
    static void CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr);
    static void CancelUserNotificationInfoStatic();
    static std::optional<std::string> CreateQRcodeSyncStatic(const std::string& content, int32_t widthPix,
                                                             int32_t heightPix, int32_t padding);
    static std::optional<std::string> CreateQRcodeAsyncStatic(const std::string& content, int32_t widthPix,
                                                              int32_t heightPix, int32_t padding);
};

}  // namespace GameFrame
