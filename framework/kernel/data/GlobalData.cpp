/*
 * Reads and writes each stored setting through UserDataPrefs under its UserDataKey and keeps no
 * copy, so a getter shows what the store holds at that moment; the second argument of a read is
 * the answer for an absent key. Run-time flags live in static fields instead and last until the
 * process ends or ResetForTests runs. CheckNewDay compares the native day count with the stored
 * Day to announce a change.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/data/GlobalData.h"

#include "engine/core/Time.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GlobalEventType.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/UserDataKey.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

float GlobalData::MusicGameVolume() {
    return UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume, 1.0f);
}
void GlobalData::SetMusicGameVolume(float value) {
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, value);
}
float GlobalData::SoundGameVolume() {
    return UserDataPrefs::GetFloat(UserDataKey::SoundGameVolume, 1.0f);
}
void GlobalData::SetSoundGameVolume(float value) {
    UserDataPrefs::SetFloat(UserDataKey::SoundGameVolume, value);
}
int32_t GlobalData::Vibration() {
    return UserDataPrefs::GetInt(UserDataKey::Vibration, 0);
}
void GlobalData::SetVibration(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::Vibration, value);
}
std::string GlobalData::MineGameMainGame() {
    return UserDataPrefs::GetString(UserDataKey::MineGameMainGame, "");
}
void GlobalData::SetMineGameMainGame(const std::string& value) {
    UserDataPrefs::SetString(UserDataKey::MineGameMainGame, value);
}
int32_t GlobalData::IsFirstStart() {
    return UserDataPrefs::GetInt(UserDataKey::FirstStart, 0);
}
void GlobalData::SetIsFirstStart(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::FirstStart, value);
}
// With 0 as the default, a native count of 0 on an empty store is no new day; the first message
// comes when the count becomes 1, as (1, 0).
int32_t GlobalData::Day() {
    return UserDataPrefs::GetInt(UserDataKey::Day, 0);
}
void GlobalData::SetDay(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::Day, value);
}
int32_t GlobalData::IsShowEvaluate() {
    return UserDataPrefs::GetInt(UserDataKey::IsShowEvaluate, 0);
}
void GlobalData::SetIsShowEvaluate(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::IsShowEvaluate, value);
}
// The default of -1 keeps an absent key apart from a stored day 0.
int32_t GlobalData::LastShowEvaluateUIDay() {
    return UserDataPrefs::GetInt(UserDataKey::LastShowEvaluateUIDay, -1);
}
void GlobalData::SetLastShowEvaluateUIDay(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::LastShowEvaluateUIDay, value);
}
int32_t GlobalData::ShowEvaluateUICount() {
    return UserDataPrefs::GetInt(UserDataKey::ShowEvaluateUICount, 0);
}
void GlobalData::SetShowEvaluateUICount(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::ShowEvaluateUICount, value);
}
int32_t GlobalData::ClickUserProtocol() {
    return UserDataPrefs::GetInt(UserDataKey::ClickUserProtocol, 0);
}
void GlobalData::SetClickUserProtocol(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::ClickUserProtocol, value);
}
std::string GlobalData::IDFATouchtime() {
    return UserDataPrefs::GetString(UserDataKey::IDFA_Touchtime, "");
}
void GlobalData::SetIDFATouchtime(const std::string& value) {
    UserDataPrefs::SetString(UserDataKey::IDFA_Touchtime, value);
}
std::string GlobalData::NoticeTouchtime() {
    return UserDataPrefs::GetString(UserDataKey::Notice_Touchtime, "");
}
void GlobalData::SetNoticeTouchtime(const std::string& value) {
    UserDataPrefs::SetString(UserDataKey::Notice_Touchtime, value);
}
int32_t GlobalData::NoticeCount() {
    return UserDataPrefs::GetInt(UserDataKey::NoticeCount, 0);
}
void GlobalData::SetNoticeCount(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::NoticeCount, value);
}
int32_t GlobalData::IDFAIsOpen() {
    return UserDataPrefs::GetInt(UserDataKey::IDFAIsOpen, 0);
}
void GlobalData::SetIDFAIsOpen(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::IDFAIsOpen, value);
}
int32_t GlobalData::IDFAReceiveAward() {
    return UserDataPrefs::GetInt(UserDataKey::IDFAReceiveAward, 0);
}
void GlobalData::SetIDFAReceiveAward(int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::IDFAReceiveAward, value);
}
std::string GlobalData::LoginUserID() {
    return UserDataPrefs::GetString(UserDataKey::LoginUserID, "");
}
void GlobalData::SetLoginUserID(const std::string& value) {
    UserDataPrefs::SetString(UserDataKey::LoginUserID, value);
}

// Asks the native side on each call, so the answer can change while the app runs; CheckNewDay
// reads it once and works on that copy.
int32_t GlobalData::InstallDay() {
    return daysSinceFirstLaunchSource();
}

bool GlobalData::ActiveVideoBtn() {
    return isVideoSwitchOpenSource();
}

// False for one combination only: IsVersionPackage off and the native side reporting a debug
// build. An unset source answers false, so until it is installed the build counts as release and
// JumpVideo and HideVideo stay off.
bool GlobalData::IsReleaseVersion() {
    const bool debugBuild = isDebugBuildSource();
    return AppSetting::IsVersionPackage || !debugBuild;
}

// Pauses are not counted: after two PauseGame(true) calls, one PauseGame(false) resumes. Resuming
// sets the scale to 1, not to its value before the pause.
void GlobalData::PauseGame(bool pause) {
    isGamePause_ = pause;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void GlobalData::CheckNewDay() {
    // Ahead of the early return, so the log switch is set even when the day is unchanged.
    CLog::SetIsShowLog(!IsReleaseVersion());
    const int32_t today = InstallDay();
    const int32_t oldDay = Day();
    // Tests for a difference, not for a later day: stored 5 and native 3 stores 3 and sends (3,
    // 5).
    if (oldDay == today) return;
    // Stored before sending, so a handler that reads Day() gets the new day, and one that calls
    // CheckNewDay again returns early instead of sending twice.
    SetDay(today);
    MsgDispatcher::SendMessage(GlobalEventType::GameEnterNewDay, engine::BoxArray{today, oldDay});
}

// Repeats the initialisers in the header, so a new run-time field there needs a line here too.
// Stored settings are left alone.
void GlobalData::ResetForTests() {
    IsUseApplicationFocus = true;
    MineAppName = "-1";
    IsFirstStartGame = true;
    EngineType = 0;
    GameName.reset();
    isLookVideo_ = false;
    jumpVideo_ = false;
    hideVideo_ = false;
    isGamePause_ = false;
    daysSinceFirstLaunchSource = nullptr;
    isDebugBuildSource = nullptr;
    isVideoSwitchOpenSource = nullptr;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GlobalData::ResetForTests)
