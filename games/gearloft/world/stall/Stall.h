/*
 * Splits a stall into three parts that meet through interfaces: the stall itself, the view it
 * draws on and the states that time its production. The states reach the stall only through
 * IStallCollect, and the stall reaches its picture only through IStallView. Mode changes go one
 * way, from the record through `action` into the current state, while earned batches come back
 * through AddupOnceMoney. `timeProcess` carries elapsed time across a change of state.
 */
#pragma once
// Stall: the component of one stall of the factory scene. It owns the stall's record and view,
// turns touches into collecting, opening and levelling up, applies car choice, unlock and
// automatic production, and runs the collect-mode machine "stall<id>" (Idle, Once, Loop) on
// the framework's state machines, with the unscaled frame time.
//
//   stall->InitData(record);      // bind; the machine starts in the record's collect mode
//   stall->ChangeCarType(car);    // Selected, producing its first batch
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/FsmState.h"
#include "framework/kernel/core/IFsm.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/world/stall/StallData.h"

namespace Proj_Gearloft {

// The drawing side of a stall. Calls that take a record are given the stall's current one, and the
// stall replaces the whole view on each InitData.
class IStallView {
public:
    virtual ~IStallView() = default;
    virtual void InitView(const engine::Ref<engine::GameObject>& obj) = 0;
    virtual void Refresh(const std::shared_ptr<StallItemData>& data) = 0;
    virtual void RefreshMoney() = 0;
    // Shows `value` out of `wholeValue`, both in seconds while a cycle runs; a finished single
    // batch is sent as 1 of 1. `isLoop` is true for calls from the loop state.
    virtual void UpDateProgress(float value, double wholeValue, bool isLoop) = 0;
    virtual void AddupMoney(const std::shared_ptr<StallItemData>& data) = 0;
    virtual void CollectMoney(const std::shared_ptr<StallItemData>& data) = 0;
    virtual void LevelUpOpen() = 0;
    virtual void LevelUpClose() = 0;
    virtual void LevelUp() = 0;
    virtual void HideSeleceIcon() = 0;
    virtual void SetActiveProgress(bool active) = 0;
    virtual void RefreshLevelUpView(const std::shared_ptr<StallItemData>& data) = 0;
    virtual void RefreshEffect() = 0;
    virtual void ShowGuide(bool show) = 0;
    virtual void RefreshMoneyBatSwitch() = 0;
    // The result matters to the car-show reset, which plays the leaving effect and waits only for
    // stalls that return true.
    virtual bool OnDispose() = 0;
    virtual void StallFlash(engine::Color changeColor) = 0;
    virtual void GoldIconFlash() = 0;
    virtual void SetLockMoney(bool isLock) = 0;
    virtual void OffLineEffect(const engine::BoxArray* args) = 0;
    // Stays as SetIsDestroy left it; the stall sets it to true just before its final OnDispose.
    virtual bool isDestroy() const = 0;
    virtual void SetIsDestroy(bool value) = 0;
    REFLECT_ROOT(IStallView, "Proj_Gearloft.IStallView")
};

// What the collect-mode states see of their stall.
class IStallCollect {
public:
    virtual ~IStallCollect() = default;
    // Invoking it with the record switches the current state to the record's collect mode.
    std::function<void(const std::shared_ptr<StallItemData>&)> action;
    // May be null until InitData has run, so the states check it on each use. The same holds for
    // data().
    virtual std::shared_ptr<IStallView> view() const = 0;
    virtual std::shared_ptr<StallItemData> data() const = 0;
    // `t` is a number of batches and may be a fraction.
    virtual void AddupOnceMoney(float t) = 0;
    // Elapsed seconds left by the state that was just exited. Once and Loop write it in OnLeave,
    // and Loop reads it in OnEnter.
    float timeProcess = 0;
    REFLECT_ROOT(IStallCollect, "Proj_Gearloft.IStallCollect")
};

// Gives the three states their shared wiring. Derived states call the base OnEnter first, so the
// action is in place, and the base OnLeave last, after saving their time.
class StallStateBase : public GameFrame::FsmState<IStallCollect> {
public:
    // Set once in OnInit and not owned: the machine owns the state, so the pointer goes the other
    // way and must not be deleted.
    GameFrame::IFsm<IStallCollect>* owner = nullptr;

    void OnInit(GameFrame::IFsm<IStallCollect>* fsm) override { owner = fsm; }
    void OnEnter(GameFrame::IFsm<IStallCollect>* fsm) override;
    void OnLeave(GameFrame::IFsm<IStallCollect>* fsm, bool isShutdown) override;
    void OnDestroy(GameFrame::IFsm<IStallCollect>* fsm) override;
    virtual void ChangeIdleState();
    virtual void ChangeOnceState();
    virtual void ChangeLoopState();
    void ChangeStallState(const std::shared_ptr<StallItemData>& record);

    REFLECT_ROOT(StallStateBase, "Proj_Gearloft.StallStateBase")

protected:
    // Null before OnInit. Ask for it on each call, as the methods here do, and don't store it.
    IStallCollect* Stall() const { return owner ? owner->Owner() : nullptr; }
    // Re-reads the production time on "Globa_RefreshStallProductTime".
    void ListenProductTime(bool add);
    // Does nothing by default; the two timed states override it and are the ones that subscribe.
    virtual void OnProductTime(const engine::BoxArray*) {}
};

class StallIdleState : public StallStateBase {
public:
    void OnEnter(GameFrame::IFsm<IStallCollect>* fsm) override;
    // Idle waits for a touch or a StallGroup call, so there is nothing to count.
    void OnUpdate(GameFrame::IFsm<IStallCollect>*, float, float) override {}
    // Also redraws the stall's uncollected money after the switch, a step the base version lacks.
    void ChangeOnceState() override;
    REFLECT(StallIdleState, "Proj_Gearloft.StallIdleState", StallStateBase)
};

class StallOnceCollectState : public StallStateBase {
public:
    // The production time to reach; `time` below is what has elapsed. StallLoopState uses `timer`
    // for the elapsed part instead.
    double timer = 0;
    float time = 0;
    void OnEnter(GameFrame::IFsm<IStallCollect>* fsm) override;
    void OnUpdate(GameFrame::IFsm<IStallCollect>* fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFrame::IFsm<IStallCollect>* fsm, bool isShutdown) override;
    REFLECT(StallOnceCollectState, "Proj_Gearloft.StallOnceCollectState", StallStateBase)

protected:
    void OnProductTime(const engine::BoxArray*) override;
};

class StallLoopState : public StallStateBase {
public:
    // Elapsed seconds of the current cycle, which `timeCountDown` limits; despite its name, that
    // field holds the production time and isn't counted down.
    float timer = 0;
    double timeCountDown = 0;
    // The shortest payment interval, read from the manager on entry and kept until the state is
    // entered again.
    float minT = 0;
    // Batches paid by the latest grouped payment, as minT divided by the production time.
    float tTime = 0;
    void OnEnter(GameFrame::IFsm<IStallCollect>* fsm) override;
    void OnUpdate(GameFrame::IFsm<IStallCollect>* fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFrame::IFsm<IStallCollect>* fsm, bool isShutdown) override;
    REFLECT(StallLoopState, "Proj_Gearloft.StallLoopState", StallStateBase)

protected:
    void OnProductTime(const engine::BoxArray*) override;
};

class Stall : public engine::Behaviour, public IStallCollect {
public:
    std::shared_ptr<IStallView> view_;
    // Shared with the view and states, so a change made here is seen by them at once, but
    // OnStallLevelUp, GainProfit and RefreshData can replace the pointer.
    std::shared_ptr<StallItemData> data_;
    engine::Ref<engine::GameObject> viewObj;
    std::shared_ptr<GameFrame::IFsm<IStallCollect>> m_Fsm;
    // True between the level-up window's open and close messages; touches then level up and don't
    // collect.
    bool levelUpShow = false;
    // Hold delay and repeat interval in seconds, copied from the manager by InitData.
    double T1 = 0, T2 = 0;
    // Handed to the manager when collecting; if true, GainProfit also refreshes the view of a
    // stall that isn't Idle.
    bool collec = false;
    float timerT1 = 0, timerT2 = 0;
    // True once a drag has collected from this stall, until the pointer leaves it.
    bool collect = false;

    std::shared_ptr<IStallView> view() const override { return view_; }
    std::shared_ptr<StallItemData> data() const override { return data_; }
    // Returns 0 without a record; StallGroup numbers its stalls from 1, so 0 matches none of them.
    int32_t id() const { return data_ ? data_->id : 0; }

    void InitData(const std::shared_ptr<StallItemData>& data);
    void RefreshAction();
    void CreateFsm();
    void Unlock();
    void ChangeCarType(const std::shared_ptr<CarTypeConfig>& config);
    void ChangeAutoCollect();
    void GainProfit();
    void AddupOnceMoney(float t) override;
    void AddUpMoneyByBig(const engine::BigInteger& money);
    void OpenCarTypeUI();
    void RefreshEffect();
    void RefreshData(const std::shared_ptr<StallItemData>& obj);
    bool Dispose();
    // Stall 3 gives "stall3". The name follows the current record's id, so the record must still
    // be set when the machine is destroyed.
    std::string FsmName() const { return "stall" + std::to_string(id()); }

    // Touches on the stall's collider (the engine's pointer events through the main camera).
    void OnMouseDown() override;
    void OnMouseOver() override;
    void OnMouseUpAsButton() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

    REFLECT(Stall, "Proj_Gearloft.Stall", void)

protected:
    void OnDestroy() override;

private:
    void Listen(bool add);
    void OnStallLevelUp(const engine::BoxArray* args);
    void OnRefreshMoney(const engine::BoxArray* args);
    void OnLevelUpUIOpen(const engine::BoxArray* args);
    void OnLevelUpUIClose(const engine::BoxArray* args);
    bool Locked() const;
    void ClickOpenAble();
    void SetDepth(float z);
    bool listening_ = false;
    std::string levelUpKey_;
};

}  // namespace Proj_Gearloft
