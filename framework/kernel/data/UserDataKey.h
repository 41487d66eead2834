/*
 * Gives the code one shared spelling for each string under which the framework stores a value in
 * the player store. UserDataPrefs uses LoginUserID this way to supply GamePath with the id of the
 * logged-in user.
 */
#pragma once
// UserDataKey: the framework's storage keys in the player store.
namespace GameFrame {

// Each string is written to the saved file as an entry's Key, so changing one leaves values saved
// earlier unreachable. Games keep their own keys in the same table, so a new string must not match
// one of theirs.
struct UserDataKey {
    static constexpr const char* MusicGameVolume = "MusicGameVolume";
    static constexpr const char* SoundGameVolume = "SoundGameVolume";
    static constexpr const char* Vibration = "GF_Vibration";
    static constexpr const char* MineGameMainGame = "GF_MineGameMainGame";
    static constexpr const char* FirstStart = "GF_FirstStart";
    static constexpr const char* Day = "Day";
    static constexpr const char* IsShowEvaluate = "GF_IsShowEvaluate";
    static constexpr const char* LastShowEvaluateUIDay = "GF_LastShowEvaluateUIDay";
    static constexpr const char* ShowEvaluateUICount = "GF_ShowEvaluateUICount";
    static constexpr const char* ClickUserProtocol = "GF_ClickUserProtocol";
    static constexpr const char* IDFA_Touchtime = "GF_IDFATouchtime";
    static constexpr const char* Notice_Touchtime = "GF_NoticeTouchtime";
    static constexpr const char* NoticeCount = "GF_NoticeCount";
    static constexpr const char* IDFAIsOpen = "GF_IDFAIsOpen";
    static constexpr const char* IDFAReceiveAward = "GF_ReceiveAward";
    static constexpr const char* LoginUserID = "GF_LoginUserID";
};

}  // namespace GameFrame
