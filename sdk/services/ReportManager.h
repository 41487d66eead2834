/*
 * Holds the record cache, the level and mode timer ids, and the templates that carry typed records
 * to the native layer. A caller asks GetNewReportJsonData for a record, fills it and passes it to
 * a typed method; level events go through PrepareLevelEvent, and SendRecord then turns the record
 * into a key and JSON. The switch, the last level number and the instance are static and outlast a
 * component, while timers, cache and flags belong to it. The templates are defined here so that
 * callers can use them with their own record types.
 */
#pragma once
// ReportManager: the analytics component on the "PLXSDKManager" object. It feeds two report
// systems, chosen by useReportType: the old one (counter, count-once and duration events)
// and the new one (one JSON record per event, see JsonProperties.h). On top it keeps a level
// timer and a game-mode timer that report play time in 30 s chunks, and an "open level" flag
// so that level events of the new system arrive only between a start and an end.
//
//   auto* report = PLXSDK::ReportManager::Instance().get();
//   report->StartGameModel(GameFrame::MineGameModel::LevelModel);
//   auto start = report->GetNewReportJsonData<game_start>();
//   start->mode_level = 12;
//   report->NewReportGameStart(start, 12);
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/services/JsonProperties.h"
#include "sdk/services/NewReportJsonProperties.h"

namespace PLXSDK {

using namespace PLXSDK::NewReport::JsonProperties;

// ALL switches both systems on: each of the two checks below excludes just the other system's
// value.
enum class UseReportType { OldReport = 0, NewReport = 1, ALL = 2 };
REFLECT_ENUM(UseReportType, "PLXSDK.UseReportType", OldReport, NewReport, ALL)

class ReportManager : public engine::Behaviour {
public:
    // Level number of the last accepted game_start; copied into level-timer and video events.
    static inline int32_t mode_Level = 0;
    // Which systems are on; kept across games.
    static inline UseReportType useReportType = UseReportType::OldReport;
    // True for OldReport and ALL. Written as "not the other one", so a further enum value would
    // turn both systems on.
    static bool isUseOldReport() { return useReportType != UseReportType::NewReport; }
    static bool isUseNewReport() { return useReportType != UseReportType::OldReport; }

    // Empty before Awake and after the published component is destroyed, so test it where that can
    // happen.
    static engine::Ref<ReportManager> Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    void InitReportManager();
    // Handler for the "MineGameExitLogic" message. It unregisters itself, so InitReportManager has
    // to run again before the next game's exit is noticed.
    void MineGameExitLogic(const engine::BoxArray* args);

    // Old-system primitives.
    void ReportEvent(const std::string& key, const std::string& label, int32_t count);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int32_t n);
    // Takes milliseconds, while the one-argument overload further down takes seconds from the
    // level timer.
    void ReportGameTimes(const std::string& key, int32_t ms, const std::string& label);

    // New-system records: the cached record of T (made on first use) with game_name set to the
    // running game; `ClearProperties` resets its other properties, `IsNew` hands out a one-off
    // record outside the cache.
    template <class T>
    std::shared_ptr<T> GetNewReportJsonData(bool ClearProperties = true, bool IsNew = false);
    // Typed entry to the new system; a null record is ignored. Overload resolution keeps it apart
    // from the static string versions, which skip the switch check.
    template <class T>
    void OnNewEvent(const std::shared_ptr<T>& obj) {
        if (obj) SendRecord(*obj, false);
    }
    // Same path as OnNewEvent, but ends in the forwarder for events that count once.
    template <class T>
    void OnNewEventOnlyOnce(const std::shared_ptr<T>& obj) {
        if (obj) SendRecord(*obj, true);
    }
    // For record types without a method of their own: T must derive from the common record base,
    // as SendRecord takes a reference to it.
    template <class T>
    void NewReportCustomize(const std::shared_ptr<T>& JsonData) {
        OnNewEvent(JsonData);
    }

    // Game, mode and play time.
    void StartMineGame();
    void NewStartMineGame();
    void ReportGameStartTimes();
    // Expects seconds, like the other play-time methods with a times parameter; the conversion
    // happens inside.
    void ReportGamePlayTime(int32_t times);
    void NewReportGamePlayTime(int32_t times);
    void StartGameModel(GameFrame::MineGameModel mineGameModel);
    // Accepts names outside the enum too. It stops the previous mode's timer itself, so callers
    // need no separate stop when they switch modes.
    void StartGameModel(const std::string& mineGameModel);
    void NewStartGameModel(const std::string& mineGameModel);
    // StartGameModel calls this; on its own it refuses to start while any mode timer is
    // registered.
    void AddGmaeModeTimer(const std::string& mineGameModel);
    void StopGameModeTimer(const std::string& mineGameModel);
    void ReportGameModelPlayTime(int32_t times);
    void ReportGameModelTimes(int32_t times);
    void RemoveGameModeLoopTimer(int32_t times);

    // Levels.
    void StartLevel(int32_t LevelId);
    void OverLevel(int32_t LevelId, bool IsSuccess);
    // LevelId serves the old counters when the new system is off or the record is null. mode_level
    // must be set beforehand, since it becomes the current level.
    void NewReportGameStart(const std::shared_ptr<game_start>& game_Start, int32_t LevelId);
    // Needs an earlier NewReportGameStart, like the fail, skip, progress, foul, revive, pause and
    // continue methods. Quit is the exception.
    void NewReportGameComplete(const std::shared_ptr<game_complete>& game_Complete, int32_t LevelId);
    void NewReportGameFail(const std::shared_ptr<game_fail>& game_Fail, int32_t LevelId);
    void NewReportGameSkip(const std::shared_ptr<game_skip>& skip);
    void NewReportGameQuit(const std::shared_ptr<game_quit>& game_Quit);
    void NewReportGameProgress(const std::shared_ptr<game_progress>& record);
    void NewReportGameFoul(const std::shared_ptr<game_foul>& record);
    void NewReportGameRevive(const std::shared_ptr<game_revive>& record);
    void NewReportGamePause(const std::shared_ptr<game_pause>& record);
    void NewReportGameContinue(const std::shared_ptr<game_continue>& record);
    // The level timer's chunk callback.
    void ReportGameTimes(int32_t time);
    void NewReportGameLevelTime(const std::shared_ptr<level_gaming>& record);
    // Milliseconds, taken from the level timer, so the value has to be read before the timer is
    // removed.
    int32_t GetGameLevelTime();
    void StopGameLoopTimer();
    void PauseGameLoopTimer();
    void PlayGameLoopTimer();
    // Tells whether a new-system start was accepted and no end event has followed; a paused level
    // still counts as open.
    bool EnterLevelOpen() const { return EnterLvReport; }

    // Windows, guides, videos.
    void NewReportOpenUI(const std::string& UIName, const std::string& UImode, const std::string& LastUIName,
                         const std::string& LastUIMode);
    void NewReportCloseUI(const std::string& UIName, int32_t _duration, const std::string& UImode);
    void NewReportGuideStart(int32_t guide_id, const std::string& guideModule, int32_t mode_level);
    void NewReportGuideComplete(int32_t guide_id, const std::string& guideModule, int32_t mode_level);
    void NewReportGuideSkip(int32_t guide_id, const std::string& guideModule, int32_t mode_level);
    void NewReportVideoUnable(const std::string& video_name);
    void NewReportVideoNoAds(const std::string& video_name);
    void NewReportVideoShow(const std::string& video_name);
    void NewReportVideoClick(const std::string& video_name);
    void NewReportVideoPlay(const std::string& video_name);
    void NewReportVideoSuccess(const std::string& video_name);
    void NewReportVideoFail(const std::string& video_name);
    // Takes the flag as text and serves the old system, while the NewReportVideo methods above
    // serve the new one.
    void ReportVideo(const std::string& videFlag);
    void TrackVideo(int32_t type);

    // Records sent as the caller filled them.
    void NewReportSkinUnlock(const std::shared_ptr<skin_unlock>& r);
    void NewReportSkinUse(const std::shared_ptr<skin_use>& r);
    void NewReportTaskGet(const std::shared_ptr<task_get>& r);
    void NewReportTaskComplete(const std::shared_ptr<task_complete>& r);
    void NewReportTaskRefresh(const std::shared_ptr<task_refresh>& r);
// Generates one method per record type by joining the names: item_get gives NewReport_item_get,
// taking a shared pointer to item_get. The switch and null checks come from OnNewEvent and
// SendRecord.
#define PLXSDK_REPORT_AS_FILLED(record) \
    void NewReport_##record(const std::shared_ptr<record>& r) { OnNewEvent(r); }
    PLXSDK_REPORT_AS_FILLED(game_ui_sort)
    PLXSDK_REPORT_AS_FILLED(game_foreground)
    PLXSDK_REPORT_AS_FILLED(game_background)
    PLXSDK_REPORT_AS_FILLED(item_get)
    PLXSDK_REPORT_AS_FILLED(item_cost)
    PLXSDK_REPORT_AS_FILLED(item_use)
    PLXSDK_REPORT_AS_FILLED(tools_unlock)
    PLXSDK_REPORT_AS_FILLED(tools_fail)
    PLXSDK_REPORT_AS_FILLED(tools_use)
    PLXSDK_REPORT_AS_FILLED(develop_trail)
    PLXSDK_REPORT_AS_FILLED(develop_unlock)
    PLXSDK_REPORT_AS_FILLED(develop_use)
    PLXSDK_REPORT_AS_FILLED(develop_levelup)
    PLXSDK_REPORT_AS_FILLED(element_use)
    PLXSDK_REPORT_AS_FILLED(element_result)
    PLXSDK_REPORT_AS_FILLED(activity_warmup)
    PLXSDK_REPORT_AS_FILLED(activity_unlock)
    PLXSDK_REPORT_AS_FILLED(activity_start)
    PLXSDK_REPORT_AS_FILLED(activity_success)
    PLXSDK_REPORT_AS_FILLED(activity_fail)
    PLXSDK_REPORT_AS_FILLED(activity_reset)
    PLXSDK_REPORT_AS_FILLED(activity_giveup)
    PLXSDK_REPORT_AS_FILLED(activity_reward)
    PLXSDK_REPORT_AS_FILLED(activity_complete)
#undef PLXSDK_REPORT_AS_FILLED

    // Raw forwarders to the native layer (nothing while the SDK is ignored).
    static void OnEvent(const std::string& event_id, const std::string& label);
    static void OnEvent(const std::string& event_id, const std::string& label, int32_t n);
    static void OnEventDuration(const std::string& event_id, int32_t ms);
    static void OnEventDuration(const std::string& event_id, const std::string& label, int32_t ms);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int32_t n);
    static void OnNewEvent(const std::string& eventId);
    static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    static void OnNewEventOnlyOnce(const std::string& eventId);
    static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
    static void TrackVideoStatic(int32_t type);
    static void OnEventHomeApp();

    // Inspection.
    int32_t levelLoopTimerId() const { return levelLoopTimer; }
    // A reference to the live map, which changes with the next mode switch or game exit; copy it
    // to keep a snapshot.
    const std::map<std::string, int32_t>& GameModelLoopTimers() const { return dicGameModelLoopTimer; }

    static void ResetForTests();

private:
    // Takes the base type, so the one non-template body in the source file serves every record
    // type.
    void SendRecord(const NewReportJsonPropertiesBase& record, bool onlyOnce);
    void LevelStartCounters(int32_t level);
    void LevelEndCounters(int32_t level, bool withLevelNumber);
    // Checks that a level is open (error line otherwise) and fills mode_name and _duration.
    template <class T>
    bool PrepareLevelEvent(const std::shared_ptr<T>& record, const char* refusal, bool needsOpenLevel);
    void SendGuide(const std::shared_ptr<NewReportJsonPropertiesBase>& record, std::map<int32_t, int32_t>& counts,
                   int32_t guide_id, const std::string& guideModule, int32_t mode_level);
    // Defined in the source file, where all its uses are; calling it from elsewhere would leave
    // the linker without a definition.
    template <class T>
    void SendVideo(const std::string& video_name);
    int32_t AddLevelTimer();

    static inline engine::Ref<ReportManager> instance_;
    // One reusable record per type, keyed by the reflected type name and stored through the base
    // type.
    std::map<std::string, std::shared_ptr<NewReportJsonPropertiesBase>> dicJsonData;
    // -1 until a first level timer is added; also -1 when no timer module was found.
    int32_t levelLoopTimer = -1;
    // Set by an accepted start and cleared by complete, fail, skip and quit.
    bool EnterLvReport = false;
    // Mode name to timer id, kept to at most one entry by AddGmaeModeTimer.
    std::map<std::string, int32_t> dicGameModelLoopTimer;
    // Mirrors the handler's registration with the dispatcher, so every add and remove has to
    // update it as well.
    bool IsalreadyAddListener = false;
};

// Repeated calls with the default arguments return the same object, reset each time. Fill and send
// one record before asking for the next of that type, or the second request wipes the first one's
// values.
template <class T>
std::shared_ptr<T> ReportManager::GetNewReportJsonData(bool ClearProperties, bool IsNew) {
    const std::string key(engine::TypeOf<T>().Name());
    std::shared_ptr<T> record;
    auto it = dicJsonData.find(key);
    if (it == dicJsonData.end()) {
        record = std::make_shared<T>();
        dicJsonData.emplace(key, record);
    } else if (IsNew) {
        record = std::make_shared<T>();
    } else {
        // The cast is unchecked and relies on the key: an entry is only stored under the name of
        // its own type, so two record types must not share a reflected name.
        record = std::static_pointer_cast<T>(it->second);
    }
    // Refreshed on each request, since a cached record may date from an earlier game.
    record->game_name = GameFrame::AppSetting::MineGameName();
    if (ClearProperties) record->ClearProperties();
    return record;
}

// Gate for the level events; a false result means the caller must send nothing and leave the timer
// alone. The mode name is written before the open-level check, so even a refused record has it
// changed.
template <class T>
bool ReportManager::PrepareLevelEvent(const std::shared_ptr<T>& record, const char* refusal, bool needsOpenLevel) {
    if (!isUseNewReport() || !record) return false;
    record->mode_name = GameFrame::AppSetting::mineGameModelName();
    // Logs the caller's text only for this case; a null record or a switched-off system returns
    // false silently.
    if (needsOpenLevel && !EnterLvReport) {
        GameFrame::CLog::Error(refusal);
        return false;
    }
    // Overwrites whatever duration the caller had set, so the timer is the only source of level
    // time in these events.
    record->_duration = GetGameLevelTime();
    return true;
}

}  // namespace PLXSDK
