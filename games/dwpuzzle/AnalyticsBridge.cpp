/*
 * Passes the game's requests on to the advert, rating, purchase and report services. Calls that
 * need a service instance fetch it anew each time and do nothing when there is none, so callers
 * need no checks of their own. Level and item reports share one pattern: ask the report manager
 * for a new record, fill it, then hand it back through the sender for that event.
 */
#include "games/dwpuzzle/AnalyticsBridge.h"

#include "sdk/bridge/AppUserManager.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/ReportManager.h"

namespace DwPuzzle {

using PLXSDK::ReportManager;

namespace {
engine::Ref<ReportManager> Reports() { return ReportManager::Instance(); }
}  // namespace

void AnalyticsBridge::ShowInterstitial() {
    if (auto ads = GameFrame::AdsManager::Instance()) ads->ShowInterst();
}

void AnalyticsBridge::SetFirstInterstTimes(float seconds) {
    if (auto ads = GameFrame::AdsManager::Instance()) ads->SetFirstInterstTimes(seconds);
}

// The banner calls are static on AdsManager, so unlike the interstitial they need no instance
// check.
void AnalyticsBridge::ShowBanner() { GameFrame::AdsManager::ShowBanner(1, true); }
void AnalyticsBridge::HideBanner() { GameFrame::AdsManager::HideBanner(); }
bool AnalyticsBridge::ShowEvaluateGate() { return GameFrame::AppUserManager::ShowEvaluate_M(); }

void AnalyticsBridge::LevelStart(int level) {
    auto r = Reports();
    if (!r) return;
    auto record = r->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_start>(true);
    // The level goes into the record and is also passed to the sender; the quit sender below takes
    // the record alone.
    record->mode_level = level;
    r->NewReportGameStart(record, level);
}

void AnalyticsBridge::LevelQuit(int level) {
    auto r = Reports();
    if (!r) return;
    auto record = r->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_quit>(true);
    record->mode_level = level;
    r->NewReportGameQuit(record);
}

void AnalyticsBridge::LevelComplete(int level) {
    auto r = Reports();
    if (!r) return;
    auto record = r->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_complete>(true);
    record->mode_level = level;
    r->NewReportGameComplete(record, level);
}

// Fills the fields common to the get, cost and use records, whose types differ, hence the
// template. A negative item_type2 means "not a skin" and is not copied, so the record keeps its
// own initial value instead of receiving -1.
template <class T>
static void FillItem(T& rec, const AnalyticsBridge::ItemRecord& item) {
    rec.item_id = item.item_id;
    rec.item_type1 = item.item_type1;
    if (item.item_type2 >= 0) rec.item_type2 = item.item_type2;
}

void AnalyticsBridge::ItemGet(const ItemRecord& item) {
    auto r = Reports();
    if (!r) return;
    auto rec = r->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::item_get>(true);
    FillItem(*rec, item);
    rec->item_number = item.item_number;
    rec->item_count = item.item_count;
    r->NewReport_item_get(rec);
}

void AnalyticsBridge::ItemCost(const ItemRecord& item) {
    auto r = Reports();
    if (!r) return;
    auto rec = r->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::item_cost>(true);
    FillItem(*rec, item);
    rec->item_number = item.item_number;
    rec->item_count = item.item_count;
    r->NewReport_item_cost(rec);
}

// Number and count are left out here: a use record gets only the item's id and types.
void AnalyticsBridge::ItemUse(const ItemRecord& item) {
    auto r = Reports();
    if (!r) return;
    auto rec = r->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::item_use>(true);
    FillItem(*rec, item);
    r->NewReport_item_use(rec);
}

void AnalyticsBridge::StartMineGame() {
    if (auto r = Reports()) r->StartMineGame();
}

void AnalyticsBridge::StartGameModel(const std::string& mode) {
    if (auto r = Reports()) r->StartGameModel(mode);
}

void AnalyticsBridge::ReportGamePlayTime(int seconds) {
    if (auto r = Reports()) r->ReportGamePlayTime(seconds);
}

// Sets a static switch on the manager, so it works before an instance exists.
void AnalyticsBridge::UseAllReports() { ReportManager::useReportType = PLXSDK::UseReportType::ALL; }

void AnalyticsBridge::CloseIapProcedure() { GameFrame::IapManager::CloseIapProcedure(); }

// Returns the id that RemoveInformationFlow takes, or -1 when there is no advert service or the
// rect is empty. Callers should keep the id in order to remove the advert later.
int AnalyticsBridge::ShowInformationFlow(const engine::Ref<engine::RectTransform>& rect) {
    auto ads = GameFrame::AdsManager::Instance();
    return ads && rect ? ads->ShowInformationFlow(rect) : -1;
}

void AnalyticsBridge::RemoveInformationFlow(int id) {
    if (auto ads = GameFrame::AdsManager::Instance()) ads->RemoveInformationFlow(id);
}

}  // namespace DwPuzzle
