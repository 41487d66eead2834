/*
 * Runs a stall's production cycles and turns touches on it into money, levels or an opened window.
 * A touch or a StallGroup call changes the shared record first and then calls Invoke, which hands
 * that record to the current state so it can switch to the mode written there. The running state
 * counts unscaled seconds against the manager's production time and pays through AddupOnceMoney,
 * which credits the manager and then redraws the view. InitData has to come first, because the
 * record supplies the id used for the machine's name and the level-up message key.
 */
#include "games/gearloft/world/stall/Stall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/world/FloorFx.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "games/gearloft/world/stall/StallitemView.h"

namespace Proj_Gearloft {

using GameFrame::GameFrameEntry;
using GameFrame::IFsm;
using GameFrame::MsgDispatcher;

namespace {

std::shared_ptr<StallManager> Manager() { return GameFrame::DataManagerPool::Instance().GetModel<StallManager>(); }

// Invokes a copy: the state switch it causes replaces the stall's action while it runs.
void Invoke(IStallCollect* stall, const std::shared_ptr<StallItemData>& record) {
    // The action is empty before the first state is entered and between one state's leave and the
    // next one's enter; a call in that gap does nothing.
    if (!stall) return;
    auto action = stall->action;
    if (action) action(record);
}

bool WindowOpen(const char* name) {
    auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui && ui->GetUI(name) != nullptr;
}

}  // namespace

// ---- states ----

void StallStateBase::OnEnter(IFsm<IStallCollect>* fsm) {
    FsmState::OnEnter(fsm);
    // The lambda captures this state, so it is valid only while the state is current. OnLeave
    // clears it, and the next state's OnEnter installs its own.
    if (auto* stall = Stall()) stall->action = [this](const std::shared_ptr<StallItemData>& record) { ChangeStallState(record); };
}

void StallStateBase::OnLeave(IFsm<IStallCollect>* fsm, bool isShutdown) {
    if (auto* stall = Stall()) stall->action = nullptr;
    FsmState::OnLeave(fsm, isShutdown);
}

// Puts the progress display back to 0 of 5 in loop style and drops the production-time listener,
// whose handler points at this state and must not outlive it.
void StallStateBase::OnDestroy(IFsm<IStallCollect>* fsm) {
    if (auto* stall = Stall()) {
        if (auto view = stall->view()) view->UpDateProgress(0, 5, true);
    }
    ListenProductTime(false);
    FsmState::OnDestroy(fsm);
}

// The switch follows the record's collectState, so callers have to write the new mode into the
// record before invoking the action. The calls are virtual, which lets StallIdleState add its own
// step when a batch starts.
void StallStateBase::ChangeStallState(const std::shared_ptr<StallItemData>& record) {
    if (!record) return;
    switch (record->collectState) {
        case StallCollectionStatu::Idle: ChangeIdleState(); break;
        case StallCollectionStatu::Once: ChangeOnceState(); break;
        case StallCollectionStatu::Loop: ChangeLoopState(); break;
    }
}

void StallStateBase::ChangeIdleState() { ChangeState<StallIdleState>(owner); }
void StallStateBase::ChangeOnceState() { ChangeState<StallOnceCollectState>(owner); }
void StallStateBase::ChangeLoopState() { ChangeState<StallLoopState>(owner); }

void StallStateBase::ListenProductTime(bool add) {
    // A new handler is built for adding and for removing alike, so removal depends on both naming
    // the same object and method.
    MsgDispatcher::EventHandler handler(this, &StallStateBase::OnProductTime);
    if (add) {
        MsgDispatcher::AddEventListener("Globa_RefreshStallProductTime", handler);
    } else {
        MsgDispatcher::RemoveEventListener("Globa_RefreshStallProductTime", handler);
    }
}

// Entering Idle also resets the record: its mode becomes Idle, which is what GainProfit checks
// before starting another batch, and its saved elapsed time returns to 0 so that batch starts from
// the beginning.
void StallIdleState::OnEnter(IFsm<IStallCollect>* fsm) {
    StallStateBase::OnEnter(fsm);
    auto* stall = Stall();
    if (!stall) return;
    if (auto view = stall->view()) view->SetActiveProgress(false);
    if (auto record = stall->data()) {
        record->collectState = StallCollectionStatu::Idle;
        if (auto mgr = Manager()) mgr->SetOncePassTime(record->id, 0);
    }
}

void StallIdleState::ChangeOnceState() {
    StallStateBase::ChangeOnceState();
    // `this` is no longer current; the stall itself is still there.
    auto* stall = owner ? owner->Owner() : nullptr;
    if (stall && stall->view()) stall->view()->AddupMoney(stall->data());
}

// Resumes the batch from the record's saved whole seconds, so a stall saved 3 seconds into a batch
// continues at 3 and not at 0. The production time is read here and again on each refresh message,
// since it can change while the batch runs.
void StallOnceCollectState::OnEnter(IFsm<IStallCollect>* fsm) {
    StallStateBase::OnEnter(fsm);
    auto* stall = Stall();
    if (!stall || !stall->data()) return;
    auto record = stall->data();
    time = static_cast<float>(record->oncePassTime);
    record->collectState = StallCollectionStatu::Once;
    if (auto view = stall->view()) view->SetActiveProgress(true);
    auto mgr = Manager();
    timer = mgr ? mgr->GetProductTime(record->id) : 0;
    ListenProductTime(true);
}

void StallOnceCollectState::OnProductTime(const engine::BoxArray*) {
    auto* stall = Stall();
    auto mgr = Manager();
    if (stall && stall->data() && mgr) timer = mgr->GetProductTime(stall->data()->id);
}

// The check comes before the time is added, so a batch pays on the frame after it fills. With a
// production time of 5 and 4.99 elapsed, a 0.02 frame draws 5.01 of 5, and the next frame sees 5 <
// 5.01 and pays one batch.
void StallOnceCollectState::OnUpdate(IFsm<IStallCollect>* fsm, float, float realElapseSeconds) {
    auto* stall = Stall();
    if (!stall || !stall->data()) return;
    if (timer < time) {
        // Cleared before the switch because OnLeave copies it into timeProcess; a finished batch
        // must not give a later loop a head start.
        time = 0;
        stall->AddupOnceMoney(1);
        if (auto view = stall->view()) view->UpDateProgress(1, 1, false);
        ChangeIdleState();
        (void)fsm;
        // Idle has already set the saved time to 0. Carrying on would write this state's time over
        // it.
        return;
    }
    time += realElapseSeconds;
    // The record keeps whole seconds, so the fraction is cut: 3.9 is stored as 3.
    if (auto mgr = Manager()) mgr->SetOncePassTime(stall->data()->id, static_cast<int32_t>(time));
    if (auto view = stall->view()) view->UpDateProgress(time, timer, false);
}

void StallOnceCollectState::OnLeave(IFsm<IStallCollect>* fsm, bool isShutdown) {
    // Hands the elapsed time of an unfinished batch to StallLoopState, so turning on automatic
    // production mid-batch loses no progress.
    if (auto* stall = Stall()) stall->timeProcess = time;
    ListenProductTime(false);
    StallStateBase::OnLeave(fsm, isShutdown);
}

// Picks up the elapsed time left in timeProcess and chooses the progress display. When the
// production time is at or below minT, OnUpdate never draws progress, so the bar is drawn once
// here.
void StallLoopState::OnEnter(IFsm<IStallCollect>* fsm) {
    StallStateBase::OnEnter(fsm);
    auto* stall = Stall();
    if (!stall || !stall->data()) return;
    timer = stall->timeProcess;
    stall->data()->collectState = StallCollectionStatu::Loop;
    auto view = stall->view();
    if (view) view->SetActiveProgress(true);
    auto mgr = Manager();
    timeCountDown = mgr ? mgr->GetProductTime(stall->data()->id) : 0;
    minT = mgr ? static_cast<float>(mgr->minT) : 0;
    ListenProductTime(true);
    if (view && timeCountDown <= minT) view->UpDateProgress(0, timeCountDown, true);
}

// Keeps the elapsed time and replaces only the cycle length. If the new length is already below
// the elapsed time, the next update pays at once.
void StallLoopState::OnProductTime(const engine::BoxArray*) {
    auto* stall = Stall();
    auto mgr = Manager();
    if (!stall || !stall->data() || !mgr) return;
    timeCountDown = mgr->GetProductTime(stall->data()->id);
    if (auto view = stall->view()) view->UpDateProgress(timer, timeCountDown, true);
}

// Has two paths. Above minT each production cycle pays one batch and moves the bar; at or below
// it, payments are grouped into one per minT seconds, so very short cycles don't pay and redraw on
// every frame.
void StallLoopState::OnUpdate(IFsm<IStallCollect>*, float, float realElapseSeconds) {
    auto* stall = Stall();
    if (!stall) return;
    if (timeCountDown > minT) {
        if (timeCountDown < timer) {
            // Restarts from zero without carrying the overshoot, so one update pays at most one
            // cycle, however long the frame was.
            timer = 0;
            stall->AddupOnceMoney(1);
        }
        timer += realElapseSeconds;
        if (auto view = stall->view()) view->UpDateProgress(timer, timeCountDown, true);
    } else {
        if (minT <= timer) {
            timer = 0;
            // A cycle shorter than the minimum pays its batches per minimum cycle; a zero
            // production time pays nothing rather than dividing by zero.
            tTime = timeCountDown > 0 ? static_cast<float>(minT / timeCountDown) : 0.0f;
            // The argument is a number of batches and may be fractional: with minT 1 and a
            // production time of 0.25 it is 4, and with 0.4 it is 2.5.
            if (tTime > 0) stall->AddupOnceMoney(tTime);
        }
        timer += realElapseSeconds;
    }
}

void StallLoopState::OnLeave(IFsm<IStallCollect>* fsm, bool isShutdown) {
    if (auto* stall = Stall()) stall->timeProcess = timer;
    ListenProductTime(false);
    StallStateBase::OnLeave(fsm, isShutdown);
}

// ---- stall ----

void Stall::InitData(const std::shared_ptr<StallItemData>& data) {
    data_ = data;
    if (!viewObj) {
        auto child = transform()->Find("StallView");
        viewObj = child ? child->gameObject() : engine::Ref<engine::GameObject>();
    }
    view_ = std::make_shared<StallitemView>(*this, viewObj);
    RefreshAction();
    if (auto mgr = Manager()) {
        T1 = mgr->levelUpT1;
        T2 = mgr->levelUpT2;
    }
    Listen(true);
}

// The view is refreshed before the machine is built, because the starting state sets the progress
// display on entry and a later refresh could draw over it.
void Stall::RefreshAction() {
    if (view_) {
        view_->Refresh(data_);
        view_->RefreshEffect();
    }
    CreateFsm();
}

void Stall::CreateFsm() {
    auto fsms = GameFrameEntry::HaveModule<GameFrame::FsmManager>();
    if (!fsms || !data_) return;
    const std::string name = FsmName();
    // The name contains the stall's id, so a machine left from an earlier binding would clash with
    // the new one and is destroyed first.
    if (fsms->HasFsm<IStallCollect>(name)) fsms->DestroyFsm<IStallCollect>(name);
    // The old machine's states are being dropped, so no action that captures one of them may
    // remain.
    action = nullptr;
    // The machine receives this stall as a plain pointer and doesn't keep it alive, which is why
    // OnDestroy has to destroy the machine.
    m_Fsm = fsms->CreateFsm<IStallCollect>(name, this,
                                            {std::make_shared<StallIdleState>(), std::make_shared<StallOnceCollectState>(),
                                             std::make_shared<StallLoopState>()});
    switch (data_->collectState) {
        case StallCollectionStatu::Idle: m_Fsm->Start<StallIdleState>(); break;
        case StallCollectionStatu::Once: m_Fsm->Start<StallOnceCollectState>(); break;
        case StallCollectionStatu::Loop: m_Fsm->Start<StallLoopState>(); break;
    }
}

void Stall::Listen(bool add) {
    // Makes repeated calls harmless: a second InitData would otherwise register each handler
    // twice.
    if (add == listening_) return;
    listening_ = add;
    // The key is stored when listening starts, so removal uses the same text even if the record is
    // no longer the same.
    if (add) levelUpKey_ = "StallLevelUp" + std::to_string(id());
    auto apply = [add](const std::string& key, const MsgDispatcher::EventHandler& handler) { FloorFx::Listen(add, key, handler); };
    apply(levelUpKey_, MsgDispatcher::EventHandler(this, &Stall::OnStallLevelUp));
    apply("RefreshMoney", MsgDispatcher::EventHandler(this, &Stall::OnRefreshMoney));
    apply("StallLevelUpUIOpen", MsgDispatcher::EventHandler(this, &Stall::OnLevelUpUIOpen));
    apply("StallLevelUpUIClose", MsgDispatcher::EventHandler(this, &Stall::OnLevelUpUIClose));
}

void Stall::OnStallLevelUp(const engine::BoxArray* args) {
    std::shared_ptr<StallItemData> record;
    // The message may carry a replacement record. Without a usable one the current record stays,
    // and the view is refreshed either way.
    if (args && !args->empty() && (*args)[0].TryConvert(record) && record) data_ = record;
    if (view_) view_->RefreshLevelUpView(data_);
}

void Stall::OnRefreshMoney(const engine::BoxArray*) {
    if (!view_) return;
    view_->RefreshMoney();
    view_->RefreshMoneyBatSwitch();
}

void Stall::SetDepth(float z) {
    auto p = transform()->localPosition();
    p.z = z;
    transform()->SetLocalPosition(p);
}

// The flag is set on every stall, since it changes what touches mean, but only a Selected stall
// moves and shows its level-up panel. OnLevelUpUIClose mirrors this with the resting depth.
void Stall::OnLevelUpUIOpen(const engine::BoxArray*) {
    levelUpShow = true;
    if (data_ && data_->stallState == StallState::Selected) {
        SetDepth(37.55f);
        if (view_) view_->LevelUpOpen();
    }
}

void Stall::OnLevelUpUIClose(const engine::BoxArray*) {
    levelUpShow = false;
    if (data_ && data_->stallState == StallState::Selected) {
        SetDepth(43.8f);
        if (view_) view_->LevelUpClose();
    }
}

// Marks the stall as next in line without selecting a car: stallState is left alone here. The
// record goes to the manager before the view is redrawn and other modules are told.
void Stall::Unlock() {
    if (!data_) return;
    data_->preStallUnlock = true;
    if (auto cars = GameFrame::DataManagerPool::Instance().GetModel<CarType::CarTypeManager>()) cars->Unlock(id());
    if (auto mgr = Manager()) mgr->SetStallItemDataByData(data_);
    if (view_) {
        view_->Refresh(data_);
        view_->RefreshEffect();
    }
    MsgDispatcher::SendMessage("Module_Open");
}

// Writes the whole choice into the record, passes it to the manager, and only then invokes the
// switch, which reads collectState. The mode becomes Once even if the stall was looping before;
// ChangeAutoCollect sets Loop again.
void Stall::ChangeCarType(const std::shared_ptr<CarTypeConfig>& config) {
    if (!data_ || !config) return;
    data_->stallState = StallState::Selected;
    data_->carTypeId = config->id;
    data_->collectState = StallCollectionStatu::Once;
    data_->unLock = true;
    if (auto mgr = Manager()) mgr->SetStallItemDataByData(data_);
    Invoke(this, data_);
    if (view_) {
        view_->Refresh(data_);
        view_->RefreshEffect();
        view_->HideSeleceIcon();
    }
    MsgDispatcher::SendMessage("Stall_ChooseCarTypeResponse", engine::BoxArray{engine::Box(id())});
    MsgDispatcher::SendMessage("Module_Open");
}

void Stall::ChangeAutoCollect() {
    // Only a Selected stall can loop; for the others the request is dropped and not remembered.
    if (!data_ || data_->stallState != StallState::Selected) return;
    data_->collectState = StallCollectionStatu::Loop;
    if (auto mgr = Manager()) mgr->SetStallItemDataByData(data_);
    Invoke(this, data_);
}

// Collects the stall's money and, if production is waiting in Idle, starts the next batch. A stall
// already in Once or Loop keeps its running cycle, so collecting early costs no progress.
void Stall::GainProfit() {
    auto mgr = Manager();
    if (!data_ || !mgr) return;
    // Called before the manager collects, so the view gets the record as it was before
    // GainStallAddupMoney can return another one.
    if (view_) view_->CollectMoney(data_);
    if (auto record = mgr->GainStallAddupMoney(data_, collec)) data_ = record;
    if (data_->collectState == StallCollectionStatu::Idle) {
        data_->collectState = StallCollectionStatu::Once;
        Invoke(this, data_);
    } else if (collec && view_) {
        view_->Refresh(data_);
    }
    if (view_) view_->HideSeleceIcon();
}

// The parameter counts batches, not seconds. The manager is credited first so that the view draws
// the new sum.
void Stall::AddupOnceMoney(float t) {
    auto mgr = Manager();
    if (!mgr || !data_) return;
    mgr->AddUpOnceMoney(id(), t);
    if (view_) view_->AddupMoney(data_);
}

void Stall::AddUpMoneyByBig(const engine::BigInteger& money) {
    auto mgr = Manager();
    if (!mgr || !data_) return;
    mgr->AddUpMoneyByBig(id(), money);
    if (view_) view_->AddupMoney(data_);
}

void Stall::OpenCarTypeUI() {
    GameFrame::CLog::Log("打开车型UI");
    // The window stays shut while "UtilityUI" is open or while the port buff still has more than
    // 0.001 left. The hook may be unset, so it is tested before it is called.
    if (WindowOpen("UtilityUI")) return;
    if (GearloftHooks::portBuffTime && GearloftHooks::portBuffTime() > 0.001f) return;
    if (auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
        ui->Open("Proj_Gearloft.UI.MainMenu", "SelectAutoTypeUI", engine::BoxArray{engine::Box(id())});
    }
}

void Stall::RefreshEffect() {
    if (view_) view_->RefreshEffect();
}

void Stall::RefreshData(const std::shared_ptr<StallItemData>& obj) {
    data_ = obj;
    if (view_) view_->Refresh(data_);
}

bool Stall::Dispose() { return view_ ? view_->OnDispose() : false; }

bool Stall::Locked() const { return WindowOpen("LockUI"); }

void Stall::ClickOpenAble() {
    OpenCarTypeUI();
    // Sent whether or not the window opened, because OpenCarTypeUI doesn't report a refusal.
    GearloftHooks::SendClickTarget(gameObject());
}

void Stall::OnMouseDown() {
    if (Locked() || !data_) return;
    // With the level-up window open, the press itself gives one level, and OnMouseOver adds the
    // repeats while it is held.
    if (levelUpShow) {
        if (view_) view_->LevelUp();
    } else if (data_->stallState == StallState::UnSelected) {
        ClickOpenAble();
    }
}

void Stall::OnMouseOver() {
    if (Locked() || !data_) return;
    // Hovering without a finger or the left button down doesn't count.
    if (engine::Input::touchCount() <= 0 && !engine::Input::GetMouseButton(0)) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (levelUpShow) {
        // Holding repeats the level-up: T1 is the delay before repeating starts and T2 the
        // interval after that. With T1 0.5 and T2 0.1, the first repeat comes after about 0.6
        // seconds and the next ones about 0.1 apart.
        if (timerT1 < T1) {
            timerT1 += dt;
        } else {
            timerT2 += dt;
            if (timerT2 >= T2) {
                timerT2 = 0;
                if (view_) view_->LevelUp();
            }
        }
    } else if (!collect && data_->stallState == StallState::Selected) {
        GainProfit();
        // Latches the collection, so a finger dragged over the stall collects once and not on
        // every frame. OnMouseExit releases it.
        collect = true;
    }
}

void Stall::OnMouseUp() {
    timerT1 = 0;
    timerT2 = 0;
}

void Stall::OnMouseUpAsButton() {
    timerT1 = 0;
    timerT2 = 0;
    if (Locked() || !data_ || levelUpShow) return;
    if (data_->stallState == StallState::Selected) {
        GainProfit();
    } else if (data_->stallState == StallState::UnSelected) {
        ClickOpenAble();
    }
}

// Allows the next drag over the stall to collect again. timerT1 is kept until release, so
// returning with the press still held skips the first delay.
void Stall::OnMouseExit() {
    collect = false;
    timerT2 = 0;
}

void Stall::OnDestroy() {
    if (GameFrame::AppSetting::MineGameName() != "Proj_Gearloft") return;
    // The record goes to the manager first, while the stall still holds it. The machine follows
    // and needs the record for its name, and the view comes last because the states touch it while
    // they are destroyed.
    if (data_) {
        if (auto mgr = Manager()) mgr->SetStallItemDataByData(data_);
    }
    Listen(false);
    if (auto fsms = GameFrameEntry::HaveModule<GameFrame::FsmManager>(); fsms && data_ && fsms->HasFsm<IStallCollect>(FsmName())) {
        fsms->DestroyFsm<IStallCollect>(FsmName());
    }
    if (view_) {
        // Set before OnDispose so the view can tell the end of the stall from the plain disposal
        // in Dispose, which leaves the flag alone.
        view_->SetIsDestroy(true);
        view_->OnDispose();
    }
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::IStallView)
REFLECT_DEFINE(::Proj_Gearloft::IStallCollect)
REFLECT_DEFINE(::Proj_Gearloft::StallStateBase)
REFLECT_DEFINE(::Proj_Gearloft::StallIdleState)
REFLECT_DEFINE(::Proj_Gearloft::StallOnceCollectState)
REFLECT_DEFINE(::Proj_Gearloft::StallLoopState)
REFLECT_DEFINE(::Proj_Gearloft::Stall)
