/*
 * Manages owned and used skins, and the cool-down that limits the coin button. Both controls go
 * through Record(), which is the data manager's record when the model was found and a private
 * in-memory one otherwise, so getters and setters work either way. Buying a skin also changes
 * LevelControl's coins. SkinUIControl listens for GamePause from OnInit to OnDispose, to count
 * time spent away.
 */
#include "games/dwpuzzle/SkinControl.h"

#include <algorithm>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeHelper.h"
#include "engine/core/Time.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/LevelControl.h"

#include "games/dwpuzzle/ui/SkinUI.h"

namespace DwPuzzle {

using GameFrame::CLog;

namespace {
// Tries the value, then the fallback, then 1. With count 5, a value of 9 and a fallback of 2 give
// 2; a fallback of 7 would give 1. A count of 0 also gives 1.
int ClampSkin(int value, int count, int fallback) {
    if (value >= 1 && value <= count) return value;
    if (fallback >= 1 && fallback <= count) return fallback;
    return 1;
}
int NowStamp() {
    return static_cast<int>(GameFrame::TimeHelper::ToTimestamp(engine::cs::DateTime::FromTicks(engine::Time::NowTicks())));
}
}  // namespace

// Repairs the loaded record in memory without saving it. The getters clamp again, because the
// setters store whatever they are given.
void SkinControl::OnInit() {
    skinMgr = GameFrame::DataManagerPool::Instance().GetModel<SkinManager>();
    const auto& s = ConfigMgr::Instance().Setting();
    if (skinMgr) {
        auto& d = skinMgr->skinData;
        const int bg = ClampSkin(d.curUseBgSkinId, s.bgskinNum, s.defaultBgSkinIndex);
        const int cup = ClampSkin(d.curUseCupSkinId, s.cupSkinNum, s.defaultCupSkinIndex);
        if (bg != d.curUseBgSkinId || cup != d.curUseCupSkinId)
            CLog::Error("DwPuzzle: 存档中的皮肤编号超出范围，已改用默认皮肤");
        d.curUseBgSkinId = bg;
        d.curUseCupSkinId = cup;
    }
}

void SkinControl::OnDispose() {
    ClearInstance();
    unlockSkinIds.clear();
    lockCupSkinIds.clear();
    lockBgSkinIds.clear();
}

int SkinControl::CurUseBgSkinId() const {
    const auto& s = ConfigMgr::Instance().Setting();
    return ClampSkin(Record().curUseBgSkinId, s.bgskinNum, s.defaultBgSkinIndex);
}
void SkinControl::SetCurUseBgSkinId(int value) { Record().curUseBgSkinId = value; }
int SkinControl::CurUseCupSkinId() const {
    const auto& s = ConfigMgr::Instance().Setting();
    return ClampSkin(Record().curUseCupSkinId, s.cupSkinNum, s.defaultCupSkinIndex);
}
void SkinControl::SetCurUseCupSkinId(int value) { Record().curUseCupSkinId = value; }

bool SkinControl::IsOwned(bool cupKind, int k) const {
    const auto& s = ConfigMgr::Instance().Setting();
    if (k < 1 || k > (cupKind ? s.cupSkinNum : s.bgskinNum)) return false;
    // Both kinds share one id list: background 3 is 103 and cup 3 is 203. The ids stay distinct
    // only while there are at most 100 backgrounds.
    const int id = (cupKind ? 200 : 100) + k;
    if (std::find(unlockSkinIds.begin(), unlockSkinIds.end(), id) != unlockSkinIds.end()) return true;
    // The skin in use counts as owned even when its id is not in the list.
    return k == (cupKind ? CurUseCupSkinId() : CurUseBgSkinId());
}

// All checks come before the first change, so a refused purchase leaves coins and skins as they
// were. A negative price is refused because subtracting it would add coins.
bool SkinControl::BuySkin(bool cupKind, int k, int price) {
    auto& level = LevelControl::I();
    const auto& s = ConfigMgr::Instance().Setting();
    if (k < 1 || k > (cupKind ? s.cupSkinNum : s.bgskinNum)) {
        CLog::Error("DwPuzzle: 皮肤编号超出范围：", k);
        return false;
    }
    if (price < 0 || level.CoinNum() < price || IsOwned(cupKind, k)) return false;
    level.AddCoinNum(-static_cast<int64_t>(price));
    unlockSkinIds.push_back((cupKind ? 200 : 100) + k);
    if (cupKind) {
        SetCurUseCupSkinId(k);
    } else {
        SetCurUseBgSkinId(k);
    }
    // The skin and the coins live in different records, so both are saved.
    SaveNow();
    level.SaveNow();
    return true;
}

void SkinControl::SaveNow() {
    if (skinMgr) skinMgr->OnSave();
}

void SkinUIControl::OnInit() {
    skinUIMgr = GameFrame::DataManagerPool::Instance().GetModel<SkinUIManager>();
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::GamePause,
                                               GameFrame::MsgDispatcher::EventHandler(this, &SkinUIControl::PauseGame));
    isCupSkinListShow = true;
}

void SkinUIControl::OnDispose() {
    // Event, object and method must match the registration in OnInit.
    GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause,
                                                  GameFrame::MsgDispatcher::EventHandler(this, &SkinUIControl::PauseGame));
    DestorySkinItems();
    ClearInstance();
}

int SkinUIControl::curTimeDownSec() const { return Record().curTimeDown; }
void SkinUIControl::SetCurTimeDownSec(int value) { Record().curTimeDown = value; }
int SkinUIControl::lastTimestamp() const { return Record().lastTimestamp; }
void SkinUIControl::SetLastTimestamp(int value) { Record().lastTimestamp = value; }
double SkinUIControl::CurSpecTineDown() const { return Record().curSpecTimeDown; }
void SkinUIControl::SetCurSpecTineDown(double value) { Record().curSpecTimeDown = value; }

// With 300 left, a stamp 100 seconds old and a special value of 50, 200 remain and the button
// stays locked, as 200 - 50 is above 0. A special value of 200 would end the cool-down. The stamp
// is not moved here, so the caller must renew it or the same seconds are subtracted again.
void SkinUIControl::CatchUpCoolDown() {
    if (curTimeDownSec() <= 0) return;
    const int last = lastTimestamp();
    // A stamp of 0 or less means no start time is known, so no time is taken off.
    int elapsed = last > 0 ? NowStamp() - last : 0;
    elapsed = std::clamp(elapsed, 0, curTimeDownSec());
    SetCurTimeDownSec(curTimeDownSec() - elapsed);
    if (curTimeDownSec() - CurSpecTineDown() <= 0) {
        SetCurTimeDownSec(0);
        IsCanClickAddCoin = true;
    } else {
        IsCanClickAddCoin = false;
    }
}

// Acts only while the skin window exists and a cool-down is running. Pausing just records the
// time; resuming subtracts the time away and stamps again. Missing or empty arguments count as
// resuming.
void SkinUIControl::PauseGame(const engine::BoxArray* args) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui || !ui->GetUI<SkinUI>() || curTimeDownSec() <= 0) return;
    bool paused = false;
    if (args && !args->empty()) (*args)[0].TryConvert(paused);
    if (paused) {
        SetLastTimestamp(NowStamp());
    } else {
        CatchUpCoolDown();
        SetLastTimestamp(NowStamp());
    }
}

// The items stay in the list and can be shown again, unlike in DestorySkinItems.
void SkinUIControl::HideAllSkinItem() {
    for (const auto& item : skinItems) {
        if (item) item->HideItem();
    }
}

void SkinUIControl::DestorySkinItems() {
    // The list is emptied before any item is disposed, so a Dispose that reaches back to skinItems
    // finds it empty and cannot disturb this loop.
    auto items = std::move(skinItems);
    skinItems.clear();
    for (const auto& item : items) {
        if (item) item->Dispose();
    }
}

}  // namespace DwPuzzle
