#pragma once
// GlobalData: typed views of the framework's player-store keys (read and written through
// UserDataPrefs; a write does not save), run-time flags that are not stored, and the daily
// new-day check.
//
//   GlobalData::SetVibration(1);
//   UserDataPrefs::OnSave();
//
// The native side's answers (days since the first launch, debug build, the video switch) come
// through the three sources below, which the SDK bridge installs; unset, they answer 0, false
// and false, as the bridge does with the SDK ignored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class GlobalData {
public:
    static float MusicGameVolume();
    static void SetMusicGameVolume(float value);
    static float SoundGameVolume();
    static void SetSoundGameVolume(float value);
    static int32_t Vibration();
    static void SetVibration(int32_t value);
    static std::string MineGameMainGame();
    static void SetMineGameMainGame(const std::string& value);
    static int32_t IsFirstStart();
    static void SetIsFirstStart(int32_t value);
    static int32_t Day();
    static void SetDay(int32_t value);
    static int32_t IsShowEvaluate();
    static void SetIsShowEvaluate(int32_t value);
    static int32_t LastShowEvaluateUIDay();
    static void SetLastShowEvaluateUIDay(int32_t value);
    static int32_t ShowEvaluateUICount();
    static void SetShowEvaluateUICount(int32_t value);
    static int32_t ClickUserProtocol();
    static void SetClickUserProtocol(int32_t value);
    static std::string IDFATouchtime();
    static void SetIDFATouchtime(const std::string& value);
    static std::string NoticeTouchtime();
    static void SetNoticeTouchtime(const std::string& value);
    static int32_t NoticeCount();
    static void SetNoticeCount(int32_t value);
    static int32_t IDFAIsOpen();
    static void SetIDFAIsOpen(int32_t value);
    static int32_t IDFAReceiveAward();
    static void SetIDFAReceiveAward(int32_t value);
    // "" when no user is logged in.
    static std::string LoginUserID();
    static void SetLoginUserID(const std::string& value);

    static inline bool IsUseApplicationFocus = true;
    static inline std::string MineAppName = "-1";
    static inline bool IsFirstStartGame = true;
    static inline int32_t EngineType = 0;
    static inline std::optional<std::string> GameName;

    static int32_t InstallDay();
    static bool ActiveVideoBtn();
    static bool IsReleaseVersion();
    static bool IsLookVideo() { return isLookVideo_; }
    static void SetIsLookVideo(bool value) { isLookVideo_ = value; }
    // Always false in a release build.
    static bool JumpVideo() { return jumpVideo_ && !IsReleaseVersion(); }
    static void SetJumpVideo(bool value) { jumpVideo_ = value; }
    static bool HideVideo() { return hideVideo_ && !IsReleaseVersion(); }
    static void SetHideVideo(bool value) { hideVideo_ = value; }
    static bool IsGamePause() { return isGamePause_; }
    // Also sets the engine's time scale to 0 (pause) or 1.
    static void PauseGame(bool pause);
    // Logging on outside release builds; when the native day count differs from the stored
    // Day, stores it and sends "GameEnterNewDay" with (new day, old day). The caller saves.
    static void CheckNewDay();

    // Native answers; installed by the launcher's FrameworkServices::Install (app/launch).
    static inline Hook<int32_t()> daysSinceFirstLaunchSource{"GlobalData::daysSinceFirstLaunchSource", HookOwner::App};
    static inline Hook<bool()> isDebugBuildSource{"GlobalData::isDebugBuildSource", HookOwner::App};
    static inline Hook<bool()> isVideoSwitchOpenSource{"GlobalData::isVideoSwitchOpenSource", HookOwner::App};

    // Run-time fields and sources back to their start values.
    static void ResetForTests();

private:
    static inline bool isLookVideo_ = false;
    static inline bool jumpVideo_ = false;
    static inline bool hideVideo_ = false;
    static inline bool isGamePause_ = false;
};

}  // namespace GameFrame
