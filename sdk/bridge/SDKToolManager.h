#pragma once
// SDKToolManager: the device-tools facade on the bridge object: toasts, vibration, pages,
// clipboard, network, platform switches, the native sound-effect player, notifications,
// QR codes, union games and the app-debug flag. Each operation logs its call, answers its
// default while the native layer is off (AppSetting::IsIgnoreSDK) and otherwise asks the
// native layer through SDKToolAndroid. The operations are static so that callers reach
// them also before the bridge object exists.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFrame {

class SDKToolManager : public engine::Behaviour {
public:
    static engine::Ref<SDKToolManager> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    // Whether the native layer reported a debug build when the component was made; false
    // while there is no component.
    static bool IsDebugVer() { return instance_ ? instance_->isDebugVer_ : false; }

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

    // VibrateStatic only while the player's vibration setting is on.
    static void VibrateStatic_Override(int64_t milliseconds, int32_t shakeLevel);
    // CheckSensitiveWord on a simplified-Chinese phone; otherwise "" without a native call.
    static std::optional<std::string> CheckSensitiveWord_M(const std::string& content);
    // True exactly when the game home page is hosted on this engine (engine value 1).
    static bool IsGameHomeOnThisEngine();
    static bool IsGameHomeVorixEngine() { return IsGameHomeOnThisEngine(); }
    // The loading screens' entry: its own call line, then NotifyGameStart.
    static void NotifyGameStart_Override();
    // Asks for the notification permission when the app has none.
    static void CheckAllowedUserNotification();
    // These two schedule only while notifications are allowed.
    static void CreateUserNotificationInfoStatic_Override(const std::string& title,
                                                          const std::string& content,
                                                          const std::string& dateStr, int32_t type);
    static void CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr);

    static constexpr const char* DebugPackageToast = "请注意，这个包是测试包！！！！";

    static void ResetForTests() { instance_ = nullptr; }

private:
    static inline engine::Ref<SDKToolManager> instance_;
    bool isDebugVer_ = false;
};

}  // namespace GameFrame
