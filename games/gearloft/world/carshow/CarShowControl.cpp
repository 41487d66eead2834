/*
 * Works out what a car show is worth and carries it out: the saved model supplies the stock,
 * profit and box figures, and the controller answers messages, grants the rewards and drives the
 * timer. The cool-down lives in data.countDown, in seconds, and StartTimer builds a new timer from
 * it after a hold, a cut or a pause. A show runs from HoldCarShowRequest through HoldCarShow,
 * which grants at once and keeps the list in tempList, to CarShow_CarMoveOut, which displays that
 * list. Both OnInit methods copy their settings, so the config must be loaded first.
 */
#include "games/gearloft/world/carshow/CarShowControl.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/Json.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/PlayerManager.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/world/FloorFx.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/stall/EconomyLink.h"

namespace Proj_Gearloft {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

using FloorFx::NowSeconds;

}  // namespace

// ---- CarShowManager ----

void CarShowManager::OnInit() {
    int32_t cd = 0;
    // The rates are stored as whole numbers and scaled here: CarShowA 5000 becomes 0.5, while
    // CarShowB has a finer scale and needs 5000000 for 0.5. With no setting row cd stays 0, and
    // the clamp below then leaves no cool-down.
    if (auto s = ConfigMgr::Instance().settingConfig) {
        A = static_cast<float>(s->CarShowA / 10000.0);
        B = static_cast<float>(s->CarShowB / 10000000.0);
        hintRate = static_cast<float>(s->hintPointCarShowN / 10000.0);
        sendN = s->CarShowSendBoxN;
        firstSendN = s->CarShowFirstSendBoxN;
        CarShow_GiveBoxNumberLimit = s->CarShow_GiveBoxNumberLimit;
        cd = s->CarShowCD;
    }
    data = CarShowData{};
    const bool fresh = !FloorFx::LoadRecord(*this, data);
    if (fresh) {
        data = CarShowData{};
        data.countDown = 0;
    } else {
        // A save time before any launch or after now measures no time away: the cool-down stays.
        if (!GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "saveTime", data.saveTime, NowSeconds())) {
            data.saveTime = NowSeconds();
        }
        GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "times", data.times);
        // Cut to the configured length before the time away comes off, so a longer saved value
        // cannot outlast the present setting: 9000 saved, a cd of 7200 and 3000 seconds away leave
        // 4200, not 6000.
        data.countDown = std::clamp(data.countDown, 0.0f, static_cast<float>(cd));
        // Time away never goes below zero: a clock set back does not lengthen the cool-down.
        const int64_t away = FloorFx::SecondsSince(data.saveTime, "CarShowData.saveTime");
        data.countDown = data.countDown < static_cast<float>(away) ? 0.0f : data.countDown - static_cast<float>(away);
    }
    lastStocks = BigNumExtension::GetPowByString(data.CarShowLateStocks, false);
}

// Stamps the time from which the next OnInit measures the absence. lastStocks is the live figure;
// its text copy in data is brought up to date only here.
void CarShowManager::OnSave() {
    data.saveTime = NowSeconds();
    data.CarShowLateStocks = lastStocks.ToString();
    SaveLocalData(engine::ToJsonText(data));
}

void CarShowManager::ChangeCountDownInAdPause(float timeLose) { data.countDown = std::max(0.0f, data.countDown - timeLose); }

// Computes gold to the power B, times A: 10000 gold with B 0.5 and A 0.5 adds about 50 stock.
// Without a player model the gold counts as 0.
BigInteger CarShowManager::stockPercent() const {
    auto players = GameFrame::DataManagerPool::Instance().GetModel<Player::PlayerManager>();
    const BigInteger gold = players ? players->GetLastCarShowCollectGold() : BigInteger(0);
    return BigNumExtension::MulityWithFloat(BigNumExtension::Pow(gold, B), A);
}

BigInteger CarShowManager::nextStok() const { return Player::PlayerControl::I().stock() + stockPercent(); }

BigInteger CarShowManager::ProfitRate() const {
    return BigNumExtension::MulityWithFloat(Player::PlayerControl::I().stock(), EconomyLink::StockMultiple());
}

// Uses the same multiple as ProfitRate on the stock a show would leave, so the two figures compare
// directly.
BigInteger CarShowManager::NextProfitRate() const { return BigNumExtension::MulityWithFloat(nextStok(), EconomyLink::StockMultiple()); }

int32_t CarShowManager::GetGiveBoxCount() const {
    int32_t n;
    if (data.isFirst) {
        n = firstSendN;
    } else {
        // Without stock the ratio has no divisor: count the stock as 1 (hundredth).
        BigInteger stock = Player::PlayerControl::I().stock();
        if (stock.Sign() <= 0) stock = BigInteger(1);
        // The whole-number division comes before the multiplication: next stock 250 over stock 100
        // with sendN 3 gives 2 * 3 = 6 boxes. A product of 0 still counts as one box and one
        // beyond int32 as 32767; the limit is applied after both.
        const BigInteger q = (nextStok() / stock) * BigInteger(sendN);
        int64_t value = 0;
        if (q.ToInt64(value) && value <= std::numeric_limits<int32_t>::max() && value >= std::numeric_limits<int32_t>::min()) {
            n = value == 0 ? 1 : static_cast<int32_t>(value);
        } else {
            n = 32767;
        }
    }
    return std::min(n, CarShow_GiveBoxNumberLimit);
}

// Tier 0 uses the same 0.01 threshold as HoldCarShow. Above it, every full 21600 seconds adds one
// to a first tier of 1, up to 4: 21599 gives 1, 21600 gives 2, and 64800 or more gives 4.
int32_t CarShowManager::GetColdN() const {
    if (data.countDown <= 0.01f) return 0;
    return std::min(4, static_cast<int32_t>(data.countDown) / 21600 + 1);
}

// ---- CarShowControl ----

void CarShowControl::OnInit() {
    if (auto s = ConfigMgr::Instance().settingConfig) {
        carShowCD = s->CarShowCD;
        carShowReductCD = s->CarShowReductCD;
    }
    carShowMgr = GameFrame::DataManagerPool::Instance().GetModel<CarShowManager>();
    // The model must be fetched first, because StartTimer takes its length from the countDown
    // found there. Listening starts last, when the handlers have their state.
    if (carShowMgr && carShowMgr->data.countDown > 0) StartTimer();
    Listen(true);
}

void CarShowControl::OnDispose() {
    Listen(false);
    StopTimer();
    GearloftControl::OnDispose();
}

// One list serves both adding and removing, so a message added here is also taken off in
// OnDispose.
void CarShowControl::Listen(bool add) {
    auto apply = [add](const std::string& key, const MsgDispatcher::EventHandler& handler) { FloorFx::Listen(add, key, handler); };
    apply("HoldCarShowRequest", MsgDispatcher::EventHandler(this, &CarShowControl::OnHold));
    apply("CarShowCDReduct", MsgDispatcher::EventHandler(this, &CarShowControl::OnReduct));
    apply("GamePause", MsgDispatcher::EventHandler(this, &CarShowControl::OnPause));
    apply("CarShow_CarMoveOut", MsgDispatcher::EventHandler(this, &CarShowControl::OnCarMoveOut));
}

// These getters answer zero when there is no model, so a caller needs no check of its own.
BigInteger CarShowControl::nextStok() const { return carShowMgr ? carShowMgr->nextStok() : BigInteger(0); }
float CarShowControl::CD() const { return carShowMgr ? carShowMgr->data.countDown : 0; }
float CarShowControl::hintRate() const { return carShowMgr ? carShowMgr->hintRate : 0; }
int32_t CarShowControl::BoxNumber() const { return carShowMgr ? carShowMgr->GetGiveBoxCount() : 0; }
BigInteger CarShowControl::ProfitRate() const { return carShowMgr ? carShowMgr->ProfitRate() : BigInteger(0); }
BigInteger CarShowControl::NextProfitRate() const { return carShowMgr ? carShowMgr->NextProfitRate() : BigInteger(0); }

engine::Task<> CarShowControl::Await() {
    while (!FloorFx::WindowOpen("MainSceneFunUI")) co_await engine::Yield();
}

// Drops any running timer first, so at most one is held in serId. Nothing starts when countDown is
// zero or less.
void CarShowControl::StartTimer() {
    StopTimer();
    auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>();
    if (!time || !carShowMgr || carShowMgr->data.countDown <= 0) return;
    serId = time->AddVorixTimer(carShowMgr->data.countDown, true, engine::Action<>(this, &CarShowControl::Complete), {},
                                engine::Action<>(this, &CarShowControl::EverySecond));
}

void CarShowControl::StopTimer() {
    if (serId < 0) return;
    if (auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>()) time->RemoveVorixTimer(serId);
    serId = -1;
}

// Each tick takes 1 from the saved countDown, which keeps the record in step with the timer for
// saves, cuts and pauses.
void CarShowControl::EverySecond() {
    if (!carShowMgr) return;
    carShowMgr->ReductCD();
    MsgDispatcher::SendMessageGetKey("CarShowCD", {});
}

void CarShowControl::Complete() {
    // The timer has finished, so its id is forgotten before the messages go out; a handler that
    // leads to StopTimer then has nothing to remove.
    serId = -1;
    Ready();
}

void CarShowControl::Ready() {
    if (carShowMgr) carShowMgr->data.countDown = 0;
    MsgDispatcher::SendMessageGetKey("CarShowCD", {});
    MsgDispatcher::SendMessageGetKey("CarShowCDComplete", {});
}

void CarShowControl::OnHold(const engine::BoxArray*) { HoldCarShow(); }

bool CarShowControl::HoldCarShow() {
    if (!carShowMgr) return false;
    // The controller decides, not the window: no show while the cool-down runs.
    if (carShowMgr->data.countDown > 0.01f) {
        CLog::Warning("CarShowControl: 车展冷却中，忽略请求");
        return false;
    }
    auto& player = Player::PlayerControl::I();
    player.AddAutoShowCount();
    carShowMgr->AddTimes();
    carShowMgr->data.countDown = static_cast<float>(carShowCD);
    // Both figures are taken while the player still holds the old stock. After the stock grant
    // below they would be worked out from the new total.
    const BigInteger next = carShowMgr->nextStok();
    const int32_t boxes = carShowMgr->GetGiveBoxCount();
    const bool first = carShowMgr->data.isFirst;
    tempList.clear();
    int32_t item = 0;
    if (first) {
        item = 4001;
    } else if (boxes > 0) {
        item = 6001;
    }
    if (item != 0) {
        ItemsControl::I().AddItem(item, engine::Box(boxes));
        tempList.emplace_back(item, engine::Box(boxes));
        ReportManager::ReportEvent("Day0_Autoshow_Get_" + std::to_string(item), 0, false);
        CLog::Log("上报:车展后获得的道具" + std::to_string(item));
    }
    // The first show stays first until its boxes are collected in the reward window, which
    // clears the flag and starts the box guide.
    if (next < carShowMgr->lastStocks) {
        // A total below the one recorded at the previous show is only reported; the show still
        // goes ahead.
        ReportManager::ReportEvent("Day0_Autoshow_Time_Error", 0, false);
        ReportManager::ReportOnceEvent("Day0_Autoshow_People_Error", false);
    }
    carShowMgr->lastStocks = next;
    // Lists the gain, not the new total: stock 100 and next 150 show 50. It must be added before
    // the stock grant below changes player.stock().
    tempList.emplace_back(2, engine::Box(next - player.stock()));
    MsgDispatcher::SendMessageGetKey("HoldCarShowResponse", {});
    EconomyLink::ReshWorkTimeMultiple();
    ItemsControl::I().AddVirtualCurrency(VirtualCurrency::Stock, next, 0, true);
    GameFrame::DataManagerPool::Instance().SaveData(true);
    MsgDispatcher::SendMessage("Stall_ReSetStallUI");
    MsgDispatcher::SendMessage("CollectGoldZero");
    StartTimer();
    return true;
}

void CarShowControl::OnCarMoveOut(const engine::BoxArray*) {
    // The show's grant is made already; the shared popup only shows it.
    ItemsControl::openRewardWindow(tempList, PlayFunc::CarShowReward);
    showFinger = true;
}

void CarShowControl::OnReduct(const engine::BoxArray* args) {
    int32_t seconds = carShowReductCD;
    if (args && !args->empty()) (*args)[0].TryConvert(seconds);
    CarShowCDReduct(seconds);
}

// The timer's length was fixed when it started, so it is stopped and built again for the
// remainder: 5000 left with a cut of 3600 runs on for 1400. A cut that covers all that is left
// ends the cool-down through Ready at once.
void CarShowControl::CarShowCDReduct(int32_t seconds) {
    if (!carShowMgr) return;
    Player::PlayerControl::I().AddAutoShowADCount();
    StopTimer();
    const float left = carShowMgr->data.countDown;
    const float t = left > static_cast<float>(seconds) ? left - static_cast<float>(seconds) : 0.0f;
    if (t > 0) {
        carShowMgr->data.countDown = t;
        StartTimer();
    } else {
        Ready();
    }
}

void CarShowControl::OnPause(const engine::BoxArray* args) {
    bool paused = false;
    if (!args || args->empty() || !(*args)[0].TryConvert(paused)) return;
    GamePause(paused);
}

// saveTime holds the moment of the pause and, on resuming, the seconds it lasted, so a resume
// relies on an earlier pause. The timer is stopped meanwhile, so those seconds are taken off once:
// 600 left and a pause of 200 leave 400.
void CarShowControl::GamePause(bool paused) {
    if (!carShowMgr) return;
    if (paused) {
        saveTime = NowSeconds();
        StopTimer();
        return;
    }
    saveTime = std::max<int64_t>(0, NowSeconds() - saveTime);
    const float left = carShowMgr->data.countDown;
    const float t = left <= static_cast<float>(saveTime) ? 0.0f : left - static_cast<float>(saveTime);
    // A remainder of one second or less counts as finished. Ready sends its messages only if a
    // cool-down was really running, so resuming with none stays silent.
    if (t <= 1) {
        if (left > 0) Ready();
        else carShowMgr->data.countDown = 0;
    } else {
        carShowMgr->data.countDown = t;
        StartTimer();
    }
}

}  // namespace Proj_Gearloft
