#pragma once
// Analytics of the ball game: NewReportManager sends the level events of the new report system
// with the player's level, best score, largest ball and score; ReportManager sends counter events
// of the old system under the game's name with labels from ReportKey.
//
//   NewReportManager::ReportStartLevel(3);
//   ReportManager::ReportEvent(std::string(ReportKey::Day0_Skin), 0, false);
#include <string>

namespace Proj_pemto {

namespace ReportKey {
inline constexpr const char* Day0_Rank_n = "Day0_Rank_";
inline constexpr const char* Day0_Skin = "Day0_Skin";
inline constexpr const char* Day0_BallUse_n = "Day0_BallUse_";
inline constexpr const char* Day0_TableUse_n = "Day0_TableUse_";
inline constexpr const char* Day0_PictureUse_n = "Day0_PictureUse_";
inline constexpr const char* Day0_SuperBallUse_n = "Day0_SuperBallUse_";
inline constexpr const char* Day0_Task_n_01 = "Day0_Task_";
inline constexpr const char* Day0_Level_n = "Day0_Level_";
inline constexpr const char* Day0_Levelup_open_n = "Day0_Levelup_open_";
inline constexpr const char* Day0_Levelup_click_n = "Day0_Levelup_click_";
inline constexpr const char* Day0_Levelup_reward1_n = "Day0_Levelup_reward1_";
inline constexpr const char* Day0_Levelup_reward3_n = "Day0_Levelup_reward3_";
}  // namespace ReportKey

class NewReportManager {
public:
    // A level start has been reported in this run; pause and continue reports wait for it.
    static inline bool isreportstartlevel = false;

    static void ReportStartLevel(int levelIndex);
    static void ReportPauseGame(int levelIndex, int highestScore, int ballId, int currentScore);
    static void ReportContinueGame(int levelIndex, int highestScore, int ballId, int currentScore);
    static void ReportProgress(int levelIndex, int highestScore, int ballId, int currentScore);
    static void ReportRevive(int levelIndex, int highestScore, int ballId, int currentScore);
    static void ReportQuitGame(int levelIndex, int highestScore, int ballId, int currentScore);
    static void ReportFail(int levelIndex, int highestScore, int ballId, int currentScore);
};

class ReportManager {
public:
    static void ReportEvent(const std::string& key, int count, bool NeedDayKey);
    static void ReportOnceEvent(const std::string& key, bool NeedDayKey);
    static void ReportOnceEvent(const std::string& key, int count, bool NeedDayKey);
    static std::string GetDayKey() { return ""; }
};

}  // namespace Proj_pemto
