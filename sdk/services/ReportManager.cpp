/*
 * Feeds game, mode, level, window, guide and video events into two report systems, each behind its
 * own switch check. Old-system calls build an id and a label and go through ReportEvent,
 * OnEvenToOnlyOnce or ReportGameTimes; new-system calls fill a record and go through SendRecord.
 * Both paths end in the static forwarders, which stay silent while the SDK is ignored. A mode
 * timer and a level timer call back with seconds, which are sent on as milliseconds. Level end
 * events depend on order: the elapsed time is read before the timer is removed.
 */
#include "sdk/services/ReportManager.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/math/Color.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/kernel/widgets/PlayStatisticsHolder.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/VideFlag.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportAndroid.h"
#include "sdk/services/ReportDefine.h"

namespace PLXSDK {

using GameFrame::AppSetting;
using GameFrame::CLog;

namespace {

constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
// Interval given to both the level timer and the mode timer; a shorter one means more play-time
// events for the same play.
constexpr int32_t kChunkSeconds = 30;

const std::string& Game() {
    return AppSetting::MineGameName();
}
// Reads the setting on every call, so the result changes as soon as StartGameModel stores a new
// name. The checks below treat the text "None" as no mode.
const std::string& Mode() {
    return AppSetting::mineGameModelName();
}
// The size check comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
// Can be null, so callers test the result before using it.
std::shared_ptr<GameFrame::TimeModule> Timers() {
    return GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>();
}

}  // namespace

// Publishes this component as the one Instance() returns; a later component's Awake takes that
// place over.
void ReportManager::Awake() {
    instance_ = SelfRef<ReportManager>();
    dicGameModelLoopTimer.clear();
    InitReportManager();
}

void ReportManager::OnDestroy() {
    // The handler is bound to this object, so it must be taken off the dispatcher before the
    // object goes away.
    if (IsalreadyAddListener) {
        GameFrame::MsgDispatcher::RemoveEventListener(
            "MineGameExitLogic", GameFrame::MsgDispatcher::EventHandler(this, &ReportManager::MineGameExitLogic));
        IsalreadyAddListener = false;
    }
    // Cleared only if it still refers to this object, so destroying an older component does not
    // unset a newer one.
    if (instance_.get() == this) instance_ = nullptr;
}

void ReportManager::InitReportManager() {
    // The flag keeps the handler registered once, however often this is called between two game
    // exits.
    if (IsalreadyAddListener) return;
    IsalreadyAddListener = true;
    GameFrame::MsgDispatcher::AddEventListener(
        "MineGameExitLogic", GameFrame::MsgDispatcher::EventHandler(this, &ReportManager::MineGameExitLogic));
}

void ReportManager::MineGameExitLogic(const engine::BoxArray* /*args*/) {
    // The next game's SDK start registers the handler again; drop this one so it runs once.
    GameFrame::MsgDispatcher::RemoveEventListener(
        "MineGameExitLogic", GameFrame::MsgDispatcher::EventHandler(this, &ReportManager::MineGameExitLogic));
    IsalreadyAddListener = false;
    // The timers go without a callback, unlike in StopGameModeTimer, so no seconds are passed on
    // for reporting from here.
    if (auto timers = Timers()) {
        for (const auto& [name, id] : dicGameModelLoopTimer) timers->RemoveLoopTimer(id);
    }
    dicGameModelLoopTimer.clear();
}

// ---- old system ----

void ReportManager::ReportEvent(const std::string& key, const std::string& label, int32_t count) {
    if (!isUseOldReport()) return;
    CLog::LogFrameByColor(kGreen, engine::cs::Format("上报：ReportEvent:key[{0}]--label[{1}]--count[{2}]", key, label,
                                                     count));
    if (count == 0) {
        OnEvent(key, label);
    } else {
        OnEvent(key, label, count);
    }
}

// Shorthand for a count of 1; the id and label reach the native layer through the three-argument
// OnEventOnlyOnce.
void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label) {
    if (!isUseOldReport()) return;
    CLog::LogFrameByColor(kGreen, "上报：OnEvenToOnlyOnce:key[" + event_id + "]--label[" + label + "]--count[1]");
    OnEventOnlyOnce(event_id, label, 1);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int32_t n) {
    if (!isUseOldReport()) return;
    CLog::LogFrameByColor(kGreen, engine::cs::Format("上报：OnEvenToOnlyOnce:key[{0}]--label[{1}]--count[{2}]",
                                                     event_id, label, n));
    OnEventOnlyOnce(event_id, label, n);
}

// Sends a duration in milliseconds to the old system. Callers holding seconds multiply first.
void ReportManager::ReportGameTimes(const std::string& key, int32_t ms, const std::string& label) {
    if (!isUseOldReport()) return;
    CLog::LogFrameByColor(kGreen, engine::cs::Format("调用代理层ReportGameTimes:key[{0}]--ms[{1}]--label[{2}]", key,
                                                     ms, label));
    // An empty label selects the overload without one, so no empty label is sent along.
    if (label.empty()) {
        OnEventDuration(key, ms);
    } else {
        OnEventDuration(key, label, ms);
    }
}

// ---- new system ----

void ReportManager::SendRecord(const NewReportJsonPropertiesBase& record, bool onlyOnce) {
    if (!isUseNewReport()) return;
    const std::string id = record.GetEventKey();
    const std::string json = record.ToJsonText();
    // Both branches send the same key and text; only the forwarder differs, and the counting once
    // is left to the native layer.
    if (onlyOnce) {
        CLog::LogFrameByColor(kCyan, "上报：OnNewEventOnlyOnce:key[" + id + "]--JsonProperties[" + json + "]");
        OnNewEventOnlyOnce(id, json);
    } else {
        CLog::LogFrameByColor(kCyan, "上报：OnNewEvent:key[" + id + "]--JsonProperties[" + json + "]");
        OnNewEvent(id, json);
    }
}

// ---- game, mode and play time ----

void ReportManager::StartMineGame() {
    OnEvenToOnlyOnce(ReportDefine::playpeople, Game());
    NewStartMineGame();
}

void ReportManager::NewStartMineGame() {
    if (!isUseNewReport()) return;
    auto first = GetNewReportJsonData<start_first>();
    auto begin = GetNewReportJsonData<start>();
    // A reference into the stored statistics: the changes below stay for the next start, which
    // relies on them.
    GameFrame::PlayStatistics& stats = GameFrame::PlayStatisticsHolder::GetRecord();
    // Must be read before the next line overwrites it. After playing "Maze", starting "Chess"
    // sends game_name_last "Maze" and then stores "Chess".
    begin->game_name_last = stats.lastGameName;
    stats.lastGameName = Game();
    // Adds the running game once, so the list size is the number of different games played.
    // Playing "Maze", "Chess", "Maze" gives a game_total of 2.
    if (std::find(stats.GameIsplayed.begin(), stats.GameIsplayed.end(), Game()) == stats.GameIsplayed.end()) {
        stats.GameIsplayed.push_back(Game());
    }
    first->game_total = static_cast<int32_t>(stats.GameIsplayed.size());
    OnNewEventOnlyOnce(first);
    OnNewEvent(begin);
}

void ReportManager::ReportGameStartTimes() {
    // The cast drops the fraction, so 12.9 seconds after startup gives the text "12".
    const std::string seconds = std::to_string(static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble()));
    // A non-zero value means an earlier run has already been recorded, despite the getter's name.
    if (GameFrame::GlobalData::IsFirstStart() != 0) {
        ReportEvent("OpenTime", ReportDefine::StartGametimes + seconds, 0);
        return;
    }
    ReportEvent("OpenTime", ReportDefine::FirsStartGametimes + seconds, 0);
    // Set and saved whether or not the old system is on, so a first start counts as used up even
    // when ReportEvent sent nothing.
    GameFrame::GlobalData::SetIsFirstStart(1);
    GameFrame::UserDataPrefs::OnSave();
}

// Takes seconds: 30 is sent to the old system as 30000 ms with the game as label, then the new
// system gets its own record.
void ReportManager::ReportGamePlayTime(int32_t times) {
    ReportGameTimes(ReportDefine::playtime, times * 1000, Game());
    NewReportGamePlayTime(times);
}

void ReportManager::NewReportGamePlayTime(int32_t times) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<gaming>();
    record->_duration = times * 1000;
    OnNewEvent(record);
}

// Passes the enum member's name on, so both overloads share the text-based path.
void ReportManager::StartGameModel(GameFrame::MineGameModel mineGameModel) {
    StartGameModel(engine::EnumName(mineGameModel));
}

void ReportManager::StartGameModel(const std::string& mineGameModel) {
    // The old timer is stopped before the name changes, because the callback given to its removal
    // reads Mode() when it runs and should find the mode that was played.
    if (Mode() != "None") {
        CLog::LogFrame("离开模式[" + Mode() + "]");
        StopGameModeTimer(Mode());
    }
    // Fallback for names outside the enum. "Boss" is stored as model Customize with the name
    // "Boss", so later reports still carry the caller's own text.
    GameFrame::MineGameModel model = GameFrame::MineGameModel::Customize;
    bool known = false;
    for (GameFrame::MineGameModel candidate :
         {GameFrame::MineGameModel::None, GameFrame::MineGameModel::LevelModel,
          GameFrame::MineGameModel::InterminableModel, GameFrame::MineGameModel::PVPModel,
          GameFrame::MineGameModel::Customize}) {
        if (engine::EnumName(candidate) == mineGameModel) {
            model = candidate;
            known = true;
        }
    }
    // Only a log line: an unlisted name carries on through the same steps as a listed one.
    if (!known) CLog::LogFrame("不属于正常模式：[" + mineGameModel + "]");
    AppSetting::SetMineGameModel(model);
    // From here Mode() returns the new name, which the timer added below needs for its reports.
    AppSetting::SetMineGameModelName(mineGameModel);
    OnEvenToOnlyOnce(ReportDefine::playpeopleGameModel + Game(), mineGameModel);
    NewStartGameModel(mineGameModel);
    // Joins game and mode with a comma, as in "Maze,LevelModel"; without an ads manager the step
    // is skipped.
    if (auto ads = GameFrame::AdsManager::Instance()) ads->GameName = Game() + "," + mineGameModel;
    CLog::LogFrame("开始模式[" + mineGameModel + "]");
    // "None" gets no timer, which matches the check at the top that stops a timer only for a mode
    // other than "None".
    if (mineGameModel != "None") AddGmaeModeTimer(mineGameModel);
}

// Announces the new mode to the new system. The name comes in as an argument instead of being read
// from Mode().
void ReportManager::NewStartGameModel(const std::string& mineGameModel) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<mode_start>();
    record->mode_name = mineGameModel;
    OnNewEvent(record);
}

// Starts the play-time timer of a mode. The map holds at most one entry, so StopGameModeTimer must
// have run for the previous mode; otherwise the call logs an error and changes nothing.
void ReportManager::AddGmaeModeTimer(const std::string& mineGameModel) {
    if (dicGameModelLoopTimer.contains(mineGameModel)) {
        CLog::Error("已存在当前模式[" + mineGameModel + "]的计时器");
        return;
    }
    // Two running mode timers would each report the same seconds, and both under the current
    // Mode().
    if (!dicGameModelLoopTimer.empty()) {
        CLog::Error("模式计时器必须唯一，请先停掉之前的模式计时器");
        return;
    }
    auto timers = Timers();
    if (!timers) return;
    // The callback keeps a Ref and tests it when it runs, so a chunk that finds it empty is
    // skipped.
    engine::Ref<ReportManager> self = SelfRef<ReportManager>();
    const int32_t id = timers->AddLoopTimer(
        kChunkSeconds, true,
        [self](int32_t seconds) {
            if (self) self->ReportGameModelTimes(seconds);
        },
        true, false);
    dicGameModelLoopTimer[mineGameModel] = id;
}

// Removes the timer and hands over a callback for its seconds, which leads to the same report as a
// regular chunk. A name without a timer is ignored.
void ReportManager::StopGameModeTimer(const std::string& mineGameModel) {
    auto it = dicGameModelLoopTimer.find(mineGameModel);
    if (it == dicGameModelLoopTimer.end()) return;
    if (auto timers = Timers()) {
        engine::Ref<ReportManager> self = SelfRef<ReportManager>();
        timers->RemoveLoopTimer(it->second, [self](int32_t seconds) {
            if (self) self->RemoveGameModeLoopTimer(seconds);
        });
    }
    // Erased last, since the iterator still supplies the id above, and erased even without a timer
    // module. A leftover entry would make AddGmaeModeTimer refuse the next mode.
    dicGameModelLoopTimer.erase(it);
}

// Reports one piece of mode play time to whichever systems are on. For 30 seconds of "LevelModel"
// in "Maze", the old system gets "playtime_Maze" with 30000 ms and label "LevelModel".
void ReportManager::ReportGameModelPlayTime(int32_t times) {
    if (isUseNewReport()) {
        auto record = GetNewReportJsonData<mode_gaming>();
        record->mode_name = Mode();
        record->_duration = times * 1000;
        OnNewEvent(record);
    }
    ReportGameTimes(ReportDefine::playtimeGameModel + Game(), times * 1000, Mode());
}

void ReportManager::ReportGameModelTimes(int32_t times) {
    ReportGameModelPlayTime(times);
}

// Receives the seconds from the callback given at removal; they are not a full chunk by rule, so
// the value is passed on as it comes.
void ReportManager::RemoveGameModeLoopTimer(int32_t times) {
    ReportGameModelPlayTime(times);
}

// ---- levels ----

void ReportManager::LevelStartCounters(int32_t level) {
    ReportEvent(ReportDefine::starttimes, Game(), 0);
    if (Mode() != "None") ReportEvent(ReportDefine::starttimesGameModel + Game(), Mode(), 0);
    // Compares the end of the name, so a custom mode such as "HardLevelModel" gets level-number
    // counters too.
    if (EndsWith(Mode(), "LevelModel")) {
        ReportEvent(ReportDefine::levelstarttimes + Game(), std::to_string(level), 0);
        OnEvenToOnlyOnce(ReportDefine::levelFirsstarttimes + Game(), std::to_string(level), 1);
    }
}

// Mirrors LevelStartCounters for the end of a level. Failures pass false for withLevelNumber, so
// the per-level end counters cover completed levels only, while the game and mode totals cover
// both outcomes.
void ReportManager::LevelEndCounters(int32_t level, bool withLevelNumber) {
    ReportEvent(ReportDefine::overtimes, Game(), 0);
    if (Mode() != "None") ReportEvent(ReportDefine::overtimesGameModel + Game(), Mode(), 0);
    if (withLevelNumber && EndsWith(Mode(), "LevelModel")) {
        ReportEvent(ReportDefine::levelovertimes + Game(), std::to_string(level), 0);
        OnEvenToOnlyOnce(ReportDefine::levelFirstovertimes + Game(), std::to_string(level), 1);
    }
}

// Old system only. NewReportGameStart raises the same counters itself, so calling both for one
// level start counts it twice.
void ReportManager::StartLevel(int32_t LevelId) {
    if (isUseOldReport()) LevelStartCounters(LevelId);
}

// The success flag decides whether the level number is counted; a failed level adds to the totals
// alone.
void ReportManager::OverLevel(int32_t LevelId, bool IsSuccess) {
    if (isUseOldReport()) LevelEndCounters(LevelId, IsSuccess);
}

// Returns -1 without a timer module, the same value levelLoopTimer has before any level starts.
int32_t ReportManager::AddLevelTimer() {
    auto timers = Timers();
    if (!timers) return -1;
    engine::Ref<ReportManager> self = SelfRef<ReportManager>();
    return timers->AddLoopTimer(
        kChunkSeconds, true,
        [self](int32_t seconds) {
            if (self) self->ReportGameTimes(seconds);
        },
        true, false);
}

// Opens a level for the new system and starts its timer. It is the only place that sets
// EnterLvReport, so the level events that need an open level are refused until it has run.
void ReportManager::NewReportGameStart(const std::shared_ptr<game_start>& game_Start, int32_t LevelId) {
    if (isUseOldReport()) {
        // With both systems on, the record's level wins over the argument: mode_level 12 with
        // LevelId 11 counts level 12. With the old system alone, LevelId is used.
        LevelStartCounters(isUseNewReport() && game_Start ? game_Start->mode_level : LevelId);
    }
    if (!isUseNewReport() || !game_Start) return;
    game_Start->mode_name = Mode();
    // Stored before the timer starts, because the chunk callback copies it into its records.
    mode_Level = game_Start->mode_level;
    // A start while a level is open would leave the earlier timer counting the same play time.
    if (EnterLvReport) StopGameLoopTimer();
    EnterLvReport = true;
    levelLoopTimer = AddLevelTimer();
    OnNewEvent(game_Start);
}

// Ends a level as completed. The old counters come first and do not depend on the open-level
// check, so they rise even when the new event is refused.
void ReportManager::NewReportGameComplete(const std::shared_ptr<game_complete>& game_Complete, int32_t LevelId) {
    if (isUseOldReport()) {
        LevelEndCounters(isUseNewReport() && game_Complete ? game_Complete->mode_level : LevelId, true);
    }
    // This has to come before the timer is removed, as it reads the elapsed time from that timer.
    if (!PrepareLevelEvent(game_Complete, "关卡完成[GameComplete]上报不合法，请先开始关卡GameStart上报", true)) return;
    // Closes the level, so a second end event is refused until the next start.
    EnterLvReport = false;
    StopGameLoopTimer();
    OnNewEvent(game_Complete);
}

// The same sequence as completion, but with false for the old counters, which makes LevelId
// irrelevant to them.
void ReportManager::NewReportGameFail(const std::shared_ptr<game_fail>& game_Fail, int32_t LevelId) {
    if (isUseOldReport()) LevelEndCounters(LevelId, false);
    if (!PrepareLevelEvent(game_Fail, "关卡失败[GameFail]上报不合法，请先开始关卡GameStart上报", true)) return;
    EnterLvReport = false;
    StopGameLoopTimer();
    OnNewEvent(game_Fail);
}

// Closes the level in the new system alone; the old one has no counter for a skip.
void ReportManager::NewReportGameSkip(const std::shared_ptr<game_skip>& skip) {
    if (!PrepareLevelEvent(skip, "关卡跳过[GameSkip]上报不合法，请先开始关卡GameStart上报", true)) return;
    EnterLvReport = false;
    StopGameLoopTimer();
    OnNewEvent(skip);
}

void ReportManager::NewReportGameQuit(const std::shared_ptr<game_quit>& game_Quit) {
    // Passing false lets a quit through when no level is open, so the empty refusal text is never
    // logged.
    if (!PrepareLevelEvent(game_Quit, "", false)) return;
    EnterLvReport = false;
    StopGameLoopTimer();
    OnNewEvent(game_Quit);
}

// Reports from inside a level: the record gets the time so far, while the level stays open and its
// timer keeps running. Foul and revive work the same way.
void ReportManager::NewReportGameProgress(const std::shared_ptr<game_progress>& record) {
    if (!PrepareLevelEvent(record, "关卡进度[GameProgress]上报不合法，请先开始关卡GameStart上报", true)) return;
    OnNewEvent(record);
}

void ReportManager::NewReportGameFoul(const std::shared_ptr<game_foul>& record) {
    if (!PrepareLevelEvent(record, "关卡犯规[GameFoul]上报不合法，请先开始关卡GameStart上报", true)) return;
    OnNewEvent(record);
}

void ReportManager::NewReportGameRevive(const std::shared_ptr<game_revive>& record) {
    if (!PrepareLevelEvent(record, "关卡复活[GameRevive]上报不合法，请先开始关卡GameStart上报", true)) return;
    OnNewEvent(record);
}

void ReportManager::NewReportGamePause(const std::shared_ptr<game_pause>& record) {
    if (!PrepareLevelEvent(record, "关卡暂停[GamePause]上报不合法，请先开始关卡GameStart上报", true)) return;
    // Paused after the duration was read. The level itself stays open, so other events are still
    // accepted during the pause.
    PauseGameLoopTimer();
    OnNewEvent(record);
}

void ReportManager::NewReportGameContinue(const std::shared_ptr<game_continue>& record) {
    if (!PrepareLevelEvent(record, "关卡继续[GameContinue]上报不合法，请先开始关卡GameStart上报", true)) return;
    // Resumes the same timer instead of adding one, so the id in levelLoopTimer stays valid for
    // the coming end event.
    PlayGameLoopTimer();
    OnNewEvent(record);
}

// Turns one chunk of the level timer into a level_gaming record. The cached record is not cleared,
// so a property set on it earlier goes out again with each chunk; level, duration and mode are
// overwritten every time.
void ReportManager::ReportGameTimes(int32_t time) {
    auto record = GetNewReportJsonData<level_gaming>(false, false);
    record->mode_level = mode_Level;
    record->_duration = time * 1000;
    NewReportGameLevelTime(record);
}

// Also open to callers with their own record; mode_name is replaced by the running mode, while
// level and duration are sent as given.
void ReportManager::NewReportGameLevelTime(const std::shared_ptr<level_gaming>& record) {
    if (!isUseNewReport() || !record) return;
    record->mode_name = Mode();
    OnNewEvent(record);
}

// Elapsed time of the level timer in milliseconds: a value of 42 becomes 42000. Without a timer
// module it is 0.
int32_t ReportManager::GetGameLevelTime() {
    auto timers = Timers();
    return timers ? timers->GetLoopTimerValue(levelLoopTimer) * 1000 : 0;
}

// The id stays in levelLoopTimer until the next start replaces it, so a value other than -1 does
// not prove that a timer is running.
void ReportManager::StopGameLoopTimer() {
    if (auto timers = Timers()) timers->RemoveLoopTimer(levelLoopTimer);
}

void ReportManager::PauseGameLoopTimer() {
    if (auto timers = Timers()) timers->PauseLoopTimer(levelLoopTimer);
}

void ReportManager::PlayGameLoopTimer() {
    if (auto timers = Timers()) timers->PlayLoopTimer(levelLoopTimer);
}

// ---- windows, guides, videos ----

void ReportManager::NewReportOpenUI(const std::string& UIName, const std::string& UImode,
                                    const std::string& LastUIName, const std::string& /*LastUIMode*/) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<ui_open>();
    record->ui_name = UIName;
    // Empty arguments are not copied, so the property stays as the freshly cleared record has it.
    if (!UImode.empty()) record->mode_name = UImode;
    if (!LastUIName.empty()) record->ui_name_last = LastUIName;
    OnNewEvent(record);
}

// Only the window name and an optional mode are filled in; the duration argument does not reach
// the record.
void ReportManager::NewReportCloseUI(const std::string& UIName, int32_t /*_duration*/, const std::string& UImode) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<ui_close>();
    record->ui_name = UIName;
    if (!UImode.empty()) record->mode_name = UImode;
    OnNewEvent(record);
}

// Shared by the three guide records. mode_name takes the guide's module here, not the running mode
// that the level and video events use.
template <class T>
static void FillGuide(T& record, int32_t guide_id, int32_t count, const std::string& guideModule,
                      int32_t mode_level) {
    record.guide_id = std::to_string(guide_id);
    record.guide_count = count;
    record.mode_name = guideModule;
    record.mode_level = mode_level;
}

// An id seen for the first time is created as 0 by the map, so its first count is 1 and the next
// is 2. The map belongs to the stored statistics and is changed in place.
static int32_t NextGuideCount(std::map<int32_t, int32_t>& counts, int32_t guide_id) {
    const int32_t count = counts[guide_id] + 1;
    counts[guide_id] = count;
    return count;
}

void ReportManager::NewReportGuideStart(int32_t guide_id, const std::string& guideModule, int32_t mode_level) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<guide_start>();
    // Counted after the switch check, so guides begun while the new system is off do not raise the
    // number.
    const int32_t count = NextGuideCount(GameFrame::PlayStatisticsHolder::GetRecord().StartguideCount, guide_id);
    FillGuide(*record, guide_id, count, guideModule, mode_level);
    OnNewEvent(record);
}

void ReportManager::NewReportGuideComplete(int32_t guide_id, const std::string& guideModule, int32_t mode_level) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<guide_complete>();
    const int32_t count = NextGuideCount(GameFrame::PlayStatisticsHolder::GetRecord().CompleteguideCount, guide_id);
    FillGuide(*record, guide_id, count, guideModule, mode_level);
    OnNewEvent(record);
}

void ReportManager::NewReportGuideSkip(int32_t guide_id, const std::string& guideModule, int32_t mode_level) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<guide_skip>();
    // Skips and completions advance the same counter: a guide completed once and then skipped
    // sends guide_count 2.
    const int32_t count = NextGuideCount(GameFrame::PlayStatisticsHolder::GetRecord().CompleteguideCount, guide_id);
    FillGuide(*record, guide_id, count, guideModule, mode_level);
    OnNewEvent(record);
}

// The record type T decides which event is sent; the contents are filled alike. The level is that
// of the last accepted start, even if it has ended since.
template <class T>
void ReportManager::SendVideo(const std::string& video_name) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<T>();
    record->video_name = video_name;
    record->mode_level = mode_Level;
    record->mode_name = Mode();
    OnNewEvent(record);
}

// These seven differ only in the record type, so a new video event needs just its type and one
// line here.
void ReportManager::NewReportVideoUnable(const std::string& name) { SendVideo<video_unable>(name); }
void ReportManager::NewReportVideoNoAds(const std::string& name) { SendVideo<video_noAds>(name); }
void ReportManager::NewReportVideoShow(const std::string& name) { SendVideo<video_show>(name); }
void ReportManager::NewReportVideoClick(const std::string& name) { SendVideo<video_click>(name); }
void ReportManager::NewReportVideoPlay(const std::string& name) { SendVideo<video_play>(name); }
void ReportManager::NewReportVideoSuccess(const std::string& name) { SendVideo<video_success>(name); }
void ReportManager::NewReportVideoFail(const std::string& name) { SendVideo<video_fail>(name); }

// Old-system video counters. Text that does not parse as a flag is dropped without a log line.
void ReportManager::ReportVideo(const std::string& videFlag) {
    if (!isUseOldReport()) return;
    GameFrame::VideFlag flag{};
    // The native layer echoes the flag as sent: a member name or its number.
    if (!engine::TryParseEnum(videFlag, flag)) return;
    const char* id = nullptr;
    const char* prefix = nullptr;
    switch (flag) {
        case GameFrame::VideFlag::Flag1:
            id = ReportDefine::Videoreward;
            prefix = ReportDefine::VideorewardGameModel;
            break;
        case GameFrame::VideFlag::Flag2:
            id = ReportDefine::Videoalive;
            prefix = ReportDefine::VideoaliveGameModel;
            break;
        case GameFrame::VideFlag::Flag3:
            id = ReportDefine::VideoUnlock;
            prefix = ReportDefine::VideoUnlockGameModel;
            break;
    }
    // id and prefix are set together, so testing one covers both. A parsed value outside the three
    // cases ends here.
    if (!id) return;
    // Flag2 in game "Maze" and mode "PVPModel" sends "videoalive" with label "Maze", then
    // "videoalive_Maze" with label "PVPModel".
    ReportEvent(id, Game(), 0);
    if (Mode() != "None") ReportEvent(prefix + Game(), Mode(), 0);
}

// Does not look at useReportType; only the ignore check in the forwarder can hold it back.
void ReportManager::TrackVideo(int32_t type) {
    TrackVideoStatic(type);
}

// Skin and task records go out as filled: no mode, level or duration is added, and a null pointer
// is dropped by OnNewEvent.
void ReportManager::NewReportSkinUnlock(const std::shared_ptr<skin_unlock>& r) {
    if (isUseNewReport()) OnNewEvent(r);
}
void ReportManager::NewReportSkinUse(const std::shared_ptr<skin_use>& r) {
    if (isUseNewReport()) OnNewEvent(r);
}
void ReportManager::NewReportTaskGet(const std::shared_ptr<task_get>& r) {
    if (isUseNewReport()) OnNewEvent(r);
}
void ReportManager::NewReportTaskComplete(const std::shared_ptr<task_complete>& r) {
    if (isUseNewReport()) OnNewEvent(r);
}
void ReportManager::NewReportTaskRefresh(const std::shared_ptr<task_refresh>& r) {
    if (isUseNewReport()) OnNewEvent(r);
}

// ---- raw forwarders ----

#define PLXSDK_FORWARD(call)                                        \
    do {                                                            \
        if (!GameFrame::PLXSDKManager::IsIgnoreSDK()) ReportAndroid::call; \
    } while (false)

// The forwarders check only whether the SDK is ignored, not which report system is on. Direct
// callers of these static overloads therefore have to make that choice themselves.
void ReportManager::OnEvent(const std::string& event_id, const std::string& label) {
    PLXSDK_FORWARD(OnEvent(event_id, label));
}
void ReportManager::OnEvent(const std::string& event_id, const std::string& label, int32_t n) {
    PLXSDK_FORWARD(OnEvent(event_id, label, n));
}
void ReportManager::OnEventDuration(const std::string& event_id, int32_t ms) {
    PLXSDK_FORWARD(OnEventDuration(event_id, ms));
}
void ReportManager::OnEventDuration(const std::string& event_id, const std::string& label, int32_t ms) {
    PLXSDK_FORWARD(OnEventDuration(event_id, label, ms));
}
void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    PLXSDK_FORWARD(OnEventOnlyOnce(event_id, label));
}
void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int32_t n) {
    PLXSDK_FORWARD(OnEventOnlyOnce(event_id, label, n));
}
// Sends a bare key without properties; the typed records use the overload with JSON text.
void ReportManager::OnNewEvent(const std::string& eventId) {
    PLXSDK_FORWARD(OnNewEvent(eventId));
}
void ReportManager::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    PLXSDK_FORWARD(OnNewEvent(eventId, jsonProperties));
}
void ReportManager::OnNewEventOnlyOnce(const std::string& eventId) {
    PLXSDK_FORWARD(OnNewEventOnlyOnce(eventId));
}
void ReportManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    PLXSDK_FORWARD(OnNewEventOnlyOnce(eventId, jsonProperties));
}
void ReportManager::TrackVideoStatic(int32_t type) {
    PLXSDK_FORWARD(TrackVideoStatic(type));
}
void ReportManager::OnEventHomeApp() {
    PLXSDK_FORWARD(OnEventHomeApp());
}
#undef PLXSDK_FORWARD

// Puts the static members back to their declared starting values. Timers, cache and flags belong
// to the component and are not touched.
void ReportManager::ResetForTests() {
    instance_ = nullptr;
    mode_Level = 0;
    useReportType = UseReportType::OldReport;
}

}  // namespace PLXSDK

// The statics outlive any single component, so their reset is tied in here and not in OnDestroy.
ENGINE_RESET_WITH_ENGINE(PLXSDK::ReportManager::ResetForTests)
