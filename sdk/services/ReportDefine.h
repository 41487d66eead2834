/*
 * Names the text keys that ReportManager hands to the old report system. Ids without a trailing
 * underscore are used as they stand, with the game name as label. Those ending in an underscore
 * are prefixes: the caller appends the game name, so "starttimes_" and a game "Maze" give
 * "starttimes_Maze". The spelling of the values is what gets sent, so renaming a constant changes
 * nothing but editing its text starts a new key.
 */
#pragma once
// ReportDefine: the old report system's event ids and prefixes.
namespace PLXSDK {

struct ReportDefine {
    static constexpr const char* playtime = "playtime";
    static constexpr const char* playtimeGameModel = "playtime_";
    static constexpr const char* starttimes = "starttimes";
    static constexpr const char* starttimesGameModel = "starttimes_";
    static constexpr const char* overtimes = "overtimes";
    static constexpr const char* overtimesGameModel = "overtimes_";
    static constexpr const char* levelstarttimes = "levelstarttimes_";
    static constexpr const char* levelovertimes = "levelovertimes_";
    static constexpr const char* levelFirsstarttimes = "levelFirststarttimes_";
    static constexpr const char* levelFirstovertimes = "levelFirstovertimes_";
    static constexpr const char* playpeople = "playpeople";
    static constexpr const char* playpeopleGameModel = "playpeople_";
    static constexpr const char* Videoalive = "videoalive";
    static constexpr const char* VideoaliveGameModel = "videoalive_";
    static constexpr const char* VideoUnlock = "videounlock";
    static constexpr const char* VideoUnlockGameModel = "videounlock_";
    static constexpr const char* Videoreward = "videoreward";
    static constexpr const char* VideorewardGameModel = "videoreward_";
    // This and the next constant prefix a label, not an id: ReportGameStartTimes appends whole
    // seconds, as in "firstOpentimes_12".
    static constexpr const char* FirsStartGametimes = "firstOpentimes_";
    static constexpr const char* StartGametimes = "Opentimes_";
};

}  // namespace PLXSDK
