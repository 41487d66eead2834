/*
 * Turns plain level numbers and event keys into calls on the SDK's report manager. Level events
 * pack their values into a typed record first, while counter events only build a label. When the
 * manager is absent, the event is dropped without an error or a retry.
 */
#include "games/pemto/root/Report.h"

#include "framework/kernel/core/AppSetting.h"
#include "sdk/services/ReportManager.h"

namespace Proj_pemto {

using namespace PLXSDK::NewReport::JsonProperties;

namespace {

// The PLXSDK qualifier matters: a plain ReportManager in this namespace is the game's own class.
// The result may be null, so each caller tests it.
engine::Ref<PLXSDK::ReportManager> Reports() { return PLXSDK::ReportManager::Instance(); }

// Four ints in a row compile in any order, so keep level, best, ball, score: 3, 900, 7, 450 gives
// mode_level 3, mode_maxscore 900, mode_level_progress 7 and mode_level_score 450.
template <class T>
std::shared_ptr<T> Filled(PLXSDK::ReportManager& r, int level, int best, int ball, int score) {
    auto record = r.GetNewReportJsonData<T>(true, false);
    record->mode_level = level;
    record->mode_maxscore = best;
    record->mode_level_progress = ball;
    record->mode_level_score = score;
    return record;
}

}  // namespace

void NewReportManager::ReportStartLevel(int levelIndex) {
    if (auto r = Reports()) {
        auto record = r->GetNewReportJsonData<game_start>(true, false);
        record->mode_level = levelIndex;
        r->NewReportGameStart(record, levelIndex);
    }
    // Set whether or not the manager exists.
    isreportstartlevel = true;
}

// Does not look at isreportstartlevel; the caller has to test it first.
void NewReportManager::ReportPauseGame(int level, int best, int ball, int score) {
    if (auto r = Reports()) r->NewReportGamePause(Filled<game_pause>(*r, level, best, ball, score));
}

void NewReportManager::ReportContinueGame(int level, int best, int ball, int score) {
    if (auto r = Reports()) r->NewReportGameContinue(Filled<game_continue>(*r, level, best, ball, score));
}

void NewReportManager::ReportProgress(int level, int best, int ball, int score) {
    if (auto r = Reports()) r->NewReportGameProgress(Filled<game_progress>(*r, level, best, ball, score));
}

void NewReportManager::ReportRevive(int level, int best, int ball, int score) {
    if (auto r = Reports()) r->NewReportGameRevive(Filled<game_revive>(*r, level, best, ball, score));
}

void NewReportManager::ReportQuitGame(int level, int best, int ball, int score) {
    if (auto r = Reports()) r->NewReportGameQuit(Filled<game_quit>(*r, level, best, ball, score));
}

void NewReportManager::ReportFail(int level, int best, int ball, int score) {
    if (auto r = Reports()) r->NewReportGameFail(Filled<game_fail>(*r, level, best, ball, score), level);
}

void ReportManager::ReportEvent(const std::string& key, int count, bool NeedDayKey) {
    const std::string label = NeedDayKey ? GetDayKey() + key : key;
    if (auto r = Reports()) r->ReportEvent(GameFrame::AppSetting::MineGameName(), label, count);
}

void ReportManager::ReportOnceEvent(const std::string& key, bool NeedDayKey) {
    const std::string label = NeedDayKey ? GetDayKey() + key : key;
    if (auto r = Reports()) r->OnEvenToOnlyOnce(GameFrame::AppSetting::MineGameName(), label);
}

// The count must come with NeedDayKey: ReportOnceEvent(key, 1) picks the other overload and reads
// the 1 as true for NeedDayKey.
void ReportManager::ReportOnceEvent(const std::string& key, int count, bool NeedDayKey) {
    const std::string label = NeedDayKey ? GetDayKey() + key : key;
    if (auto r = Reports()) r->OnEvenToOnlyOnce(GameFrame::AppSetting::MineGameName(), label, count);
}

}  // namespace Proj_pemto
