/*
 * Counts down the harbour's cool-down, keeps its saved record and works out the gold gained in a
 * run. PortControl and PortBuffOwner share one PortManager model from the data pool. When a run
 * starts, PortBuffOwner sends Port_StartCD, on which PortControl refills CDTime; Updata then
 * counts it down second by second until Port_Ready goes out. Time the game was closed comes off in
 * PortControl::OnInit, time it was paused in GamePause.
 */
#include "games/gearloft/world/port/PortControl.h"

#include <algorithm>

#include "engine/reflect/Json.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/world/FloorFx.h"

namespace Proj_Gearloft {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

using FloorFx::NowSeconds;

std::shared_ptr<PortManager> Manager() { return GameFrame::DataManagerPool::Instance().GetModel<PortManager>(); }

}  // namespace

// ---- PortManager ----

void PortManager::OnInit() {
    data = PortData{};
    const bool fresh = !FloorFx::LoadRecord(*this, data);
    if (auto s = ConfigMgr::Instance().settingConfig) {
        // The rates are stored in ten-thousandths, so 25000 becomes 2.5. T2 must be read before
        // the clamp below, which uses it as upper bound.
        N2 = static_cast<float>(s->portN2 / 10000.0);
        T = static_cast<float>(s->portT);
        T2 = static_cast<float>(s->portT2);
        N1 = static_cast<float>(s->portN1 / 10000.0);
    }
    if (fresh) {
        data = PortData{};
        data.CDTime = T2;
    }
    // A saved cool-down is never longer than a whole one.
    data.CDTime = std::clamp(data.CDTime, 0.0f, T2 > 0 ? T2 : data.CDTime);
    // A save time before any launch or after now measures no time away: read as now.
    if (!fresh && !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "saveTime", data.saveTime, NowSeconds())) {
        data.saveTime = NowSeconds();
    }
    if (!fresh) GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "openPortCount", data.openPortCount);
}

void PortManager::OnSave() {
    // Stamped on each save, since the next start measures the time away from it.
    data.saveTime = NowSeconds();
    SaveLocalData(engine::ToJsonText(data));
}

void PortManager::SetBuffStartMoney() { buffStartMoney = Player::PlayerControl::I().glods(); }

void PortManager::SetBuffOverMoney() {
    buffOverMoney = Player::PlayerControl::I().glods();
    // Needs SetBuffStartMoney at the run's start; gold spent during the run lowers the result.
    profit = buffOverMoney - buffStartMoney;
}

// ---- PortControl ----

void PortControl::OnInit() {
    IsInPort = false;
    // A fresh flag per start: coroutines from before a dispose still hold the old one, which stays
    // false.
    alive_ = std::make_shared<bool>(true);
    portMgr = Manager();
    Listen(true);
    if (!portMgr) return;
    // Never negative, so a clock set back cannot lengthen the cool-down.
    const int64_t d = std::max<int64_t>(0, NowSeconds() - portMgr->data.saveTime);
    // Leftover run time would keep rate() at N1 and make ShowPort refuse.
    portMgr->data.time = 0;
    CLog::Log("港口离线时间:", d);
    // With 300 left, 120 seconds away leave 180; 300 or more leave 0, and no Port_Ready is sent
    // here.
    if (portMgr->data.CDTime <= static_cast<float>(d)) {
        portMgr->data.CDTime = 0;
    } else {
        portMgr->data.CDTime -= static_cast<float>(d);
        timer = portMgr->data.CDTime;
        portCD = true;
        secondTimer = 0;
    }
}

void PortControl::OnDispose() {
    *alive_ = false;
    Listen(false);
    IsInPort = false;
    GearloftControl::OnDispose();
}

void PortControl::Listen(bool add) {
    // One list serves adding and removing, so a handler entered here is also taken off in
    // OnDispose.
    auto apply = [add](const std::string& key, const MsgDispatcher::EventHandler& handler) { FloorFx::Listen(add, key, handler); };
    apply("RemoveBuffPort", MsgDispatcher::EventHandler(this, &PortControl::RemoveBuff));
    apply("Port_ReadyAD", MsgDispatcher::EventHandler(this, &PortControl::Port_ReadyAD));
    apply("Port_StartCD", MsgDispatcher::EventHandler(this, &PortControl::StartPortCD));
    apply("GamePause", MsgDispatcher::EventHandler(this, &PortControl::GamePause));
}

void PortControl::Updata(float elapseSeconds, float) {
    if (portCD) CalPortCD(elapseSeconds);
}

void PortControl::CalPortCD(float elapsed) {
    if (!portMgr) return;
    // Tested before the countdown step, so Port_Ready follows on the call after the last second
    // came off.
    if (portMgr->data.CDTime <= 0) {
        secondTimer = 0;
        timer = 0;
        portMgr->data.CDTime = 0;
        portCD = false;
        MsgDispatcher::SendMessage("Port_Ready");
        return;
    }
    if (secondTimer >= 1) {
        secondTimer = 0;
        portMgr->data.CDTime -= 1;
        timer = portMgr->data.CDTime;
        MsgDispatcher::SendMessage("Port_RefreshPortCDTime", engine::BoxArray{engine::Box(timer)});
    }
    secondTimer += elapsed;
}

bool PortControl::ShowPort() {
    if (portMgr && portMgr->data.time >= 0.01f) return false;
    FloorFx::OpenWindow("HarborOpenUI");
    return true;
}

engine::Task<> PortControl::OpenPort() {
    // The coroutine keeps its own copy of the flag, because the control may be disposed while it
    // waits.
    std::shared_ptr<bool> alive = alive_;
    IsInPort = true;
    FloorFx::OpenWindow("UtilityUI");
    // The overlay takes over once its view is up.
    while (*alive && FloorFx::WindowOpen("UtilityUI") && !(overlayReady && overlayReady())) co_await engine::Yield();
    if (!*alive) co_return;
    if (onOverlayReady) onOverlayReady();
}

void PortControl::StartPortCD(const engine::BoxArray*) {
    if (!portMgr) return;
    portCD = true;
    portMgr->data.CDTime = portMgr->T2;
}

void PortControl::Port_ReadyAD(const engine::BoxArray*) {
    if (!portMgr) return;
    timer = portMgr->T2 + 0.01f;
    // While portCD is set, the next CalPortCD call finds 0 and sends Port_Ready.
    portMgr->data.CDTime = 0;
}

void PortControl::GamePause(const engine::BoxArray* args) {
    bool paused = false;
    if (!args || args->empty() || !(*args)[0].TryConvert(paused) || !portMgr) return;
    if (paused) {
        // Holds the moment of pausing; on resume the same field becomes the length of the pause.
        saveTime = NowSeconds();
        return;
    }
    saveTime = std::max<int64_t>(0, NowSeconds() - saveTime);
    const float p = static_cast<float>(saveTime);
    const float c = portMgr->data.CDTime <= p ? 0.0f : portMgr->data.CDTime - p;
    // A last second or less counts as finished: 100 left after a 99-second pause is ready at once,
    // after 60 seconds 40 remain.
    if (c <= 1) {
        // Read before both values are cleared; if nothing was counting, resuming sends no
        // Port_Ready.
        const bool wasCounting = portCD || portMgr->data.CDTime > 0;
        portMgr->data.CDTime = 0;
        portCD = false;
        if (wasCounting) MsgDispatcher::SendMessage("Port_Ready");
    } else {
        portMgr->data.CDTime = c;
    }
}

// The handler returns at once and the routine finishes over the next frames.
void PortControl::RemoveBuff(const engine::BoxArray*) { (void)RemoveBuffRoutine(); }

engine::Task<> PortControl::RemoveBuffRoutine() {
    std::shared_ptr<bool> alive = alive_;
    m_portCollectionMoney = engine::BigInteger(0);
    FloorFx::CloseWindow("UtilityUI");
    MsgDispatcher::SendMessage("Port_Active", engine::BoxArray{engine::Box(false)});
    co_await engine::Yield();
    co_await engine::Yield();
    // Checked after the waits, as a dispose in between must not open the window.
    if (!*alive) co_return;
    FloorFx::OpenWindow("HarborEarnUI");
}

// ---- PortBuffOwner ----

void PortBuffOwner::StartUseEvent() {
    MsgDispatcher::SendMessage("Port_StartCD");
    if (auto mgr = Manager()) mgr->SetBuffStartMoney();
}

void PortBuffOwner::EveryTimeEvent(float time) {
    // Any value above 0 keeps the income multiplier on.
    if (auto mgr = Manager()) mgr->data.time = time;
    if (data) MsgDispatcher::SendMessage("RefreshPortCD", engine::BoxArray{engine::Box(*data)});
}

void PortBuffOwner::CompleteEvent() {
    if (auto mgr = Manager()) {
        // Ends the multiplier, then the gold is compared with the amount noted in StartUseEvent.
        mgr->data.time = 0;
        mgr->SetBuffOverMoney();
    }
}

}  // namespace Proj_Gearloft
