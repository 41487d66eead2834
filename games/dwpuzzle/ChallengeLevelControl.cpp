/*
 * Keeps the daily challenge's date stamp and tier, and refills the shared level table whenever
 * challenge mode starts or ends. Outside that mode a check about once a second compares the stored
 * date with the clock; a later day clears LevelControl's challenge lists and puts the tier back to
 * Low. Claiming a gift pays it, through the window's cell when there is one, then moves the tier
 * on and saves.
 */
#include "games/dwpuzzle/ChallengeLevelControl.h"

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/ConfigHelper.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ui/GiftItem.h"

namespace DwPuzzle {

using GameFrame::CLog;

namespace {
engine::cs::DateTime LocalNow() { return engine::cs::DateTime::FromTicks(engine::Time::NowTicks()); }
}  // namespace

// Without a manager, reads and writes land in fallback_, which ClaimTierGift never saves.
ChallengeLevelData& ChallengeLevelControl::Record() { return challengeLevelMgr ? challengeLevelMgr->levelData : fallback_; }
const ChallengeLevelData& ChallengeLevelControl::Record() const {
    return challengeLevelMgr ? challengeLevelMgr->levelData : fallback_;
}

// Packs the local date so that integer order is calendar order: year 2000, month 3, day 7 gives
// 20000000 + 300 + 7 = 20000307.
int ChallengeLevelControl::TodayDateKey() {
    engine::cs::DateTime now = LocalNow();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

void ChallengeLevelControl::StampToday(ChallengeLevelData& data) {
    data.dayOfYear = LocalNow().DayOfYear();
    data.lastDate = TodayDateKey();
}

void ChallengeLevelControl::OnInit() {
    challengeLevelMgr = GameFrame::DataManagerPool::Instance().GetModel<ChallengeLevelManager>();
    RefreshChallengeState();
    time = 0;
}

void ChallengeLevelControl::OnDispose() {}

void ChallengeLevelControl::Updata(float, float realElapseSeconds) {
    if (time < 1) {
        time += realElapseSeconds;
        return;
    }
    // time stays at 1 or more during a challenge, so the first update afterwards refreshes without
    // waiting another second.
    if (LevelControl::I().InChallengeModel) return;
    time = 0;
    RefreshChallengeState();
}

ChallengeLevelControl::ChallengeLevelType ChallengeLevelControl::CurChallengeLevelType() const {
    int v = Record().curChallengeLevelIndex;
    // A stored value outside 0 to 3 reads as Low; the record itself is not corrected.
    if (v < 0 || v > 3) v = 0;
    return static_cast<ChallengeLevelType>(v);
}

void ChallengeLevelControl::SetCurChallengeLevelType(ChallengeLevelType value) {
    Record().curChallengeLevelIndex = static_cast<int>(value);
}

int ChallengeLevelControl::LastDayOfYear() const { return Record().dayOfYear; }
void ChallengeLevelControl::SetLastDayOfYear(int value) { Record().dayOfYear = value; }

// Changes the record as well as answering: the first call on a new day stamps it and returns true,
// the next one that day returns false. A true result must be acted on at once.
bool ChallengeLevelControl::IsOverDay() {
    ChallengeLevelData& data = Record();
    const int today = TodayDateKey();
    bool newDay;
    if (data.lastDate <= 0) {
        // A record from before full dates were kept: the day number is all there is.
        newDay = data.dayOfYear != LocalNow().DayOfYear();
    } else {
        // Only a later date is a new day: a clock set back never resets the tiers.
        newDay = today > data.lastDate;
    }
    if (!newDay) {
        // Gives an old record its full date, so later checks compare dates and not day numbers.
        if (data.lastDate <= 0) data.lastDate = today;
        return false;
    }
    StampToday(data);
    return true;
}

void ChallengeLevelControl::RefreshChallengeState() {
    if (!IsOverDay()) return;
    auto& level = LevelControl::I();
    level.challengeLevels.clear();
    level.challengeLevelIndexs.clear();
    level.challengeLevelSaveIndexs.clear();
    SetCurChallengeLevelType(ChallengeLevelType::Low);
}

void ChallengeLevelControl::SetLevelConfig() {
    auto& cfg = ConfigMgr::Instance();
    switch (CurChallengeLevelType()) {
        case ChallengeLevelType::Low: ConfigHelper::ReplaceConfig(cfg.dicLevel, cfg.dicLevelDiffA); break;
        case ChallengeLevelType::Middle: ConfigHelper::ReplaceConfig(cfg.dicLevel, cfg.dicLevelDiffB); break;
        case ChallengeLevelType::High: ConfigHelper::ReplaceConfig(cfg.dicLevel, cfg.dicLevelDiffC); break;
        default: break;
    }
}

void ChallengeLevelControl::ResetLevelConfig() {
    ConfigHelper::ReplaceConfig(ConfigMgr::Instance().dicLevel, LevelControl::I().originLevelConfig);
}

void ChallengeLevelControl::EnterChallengeModel() {
    LevelControl::I().InChallengeModel = true;
    SetLevelConfig();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelMapUseItem);
}

void ChallengeLevelControl::ExitChallengeModel() {
    LevelControl::I().InChallengeModel = false;
    ResetLevelConfig();
    // The timed check is held off during a challenge, so a day that changed meanwhile is caught
    // here.
    RefreshChallengeState();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelMapUseItem);
}

bool ChallengeLevelControl::ClaimTierGift(ChallengeLevelType tier) {
    // A paid claim moves the tier on, so repeating it fails this test. Refusing All keeps index
    // between 0 and 2.
    if (tier == ChallengeLevelType::All || tier != CurChallengeLevelType()) {
        CLog::Error("DwPuzzle: 挑战奖励已领取或不是当前档位：", static_cast<int>(tier));
        return false;
    }
    const int index = static_cast<int>(tier);
    auto& cells = ChallengeLevelUIControl::I().giftItems;
    if (index < static_cast<int>(cells.size()) && cells[index]) {
        cells[index]->GetGift();
    } else {
        const auto& gifts = ConfigMgr::Instance().Setting().challcoinNum;
        // A short gift list pays 0 and the tier still moves on: with two entries, High (index 2)
        // earns nothing.
        const int amount = index < static_cast<int>(gifts.size()) ? gifts[index] : 0;
        LevelControl::I().AddCoinNum(amount);
        AdControl::I().ReportItemGet(UtilityConst::ItemType::Coin, {engine::Box(amount)});
    }
    SetCurChallengeLevelType(static_cast<ChallengeLevelType>(index + 1));
    LevelControl::I().SaveNow();
    if (challengeLevelMgr) challengeLevelMgr->OnSave();
    return true;
}

void ChallengeLevelUIControl::OnDispose() {
    ClearInstance();
    ClearGiftItems();
}

void ChallengeLevelUIControl::ClearGiftItems() {
    // The list is emptied before the cells are disposed, so code reached from Dispose never sees
    // half-disposed cells in giftItems.
    auto cells = std::move(giftItems);
    giftItems.clear();
    for (const auto& cell : cells) {
        if (cell) cell->Dispose();
    }
}

}  // namespace DwPuzzle
