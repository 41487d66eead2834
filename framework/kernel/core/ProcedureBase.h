#pragma once
// ProcedureBase: one step of a game's procedure machine (pre-load, play, exit ...). A game's
// procedures derive it, are reflected, and move on with ChangeState<Next>(fsm).
#include "framework/kernel/core/FsmState.h"
#include "framework/kernel/core/IProcedureManager.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

using ProcedureOwner = IFsm<IProcedureManager>;

class ProcedureBase : public FsmState<IProcedureManager> {
public:
    void OnInit(ProcedureOwner* fsm) override { FsmState::OnInit(fsm); }
    void OnEnter(ProcedureOwner* fsm) override { FsmState::OnEnter(fsm); }
    void OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) override {
        FsmState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    }
    void OnLeave(ProcedureOwner* fsm, bool isShutdown) override { FsmState::OnLeave(fsm, isShutdown); }
    void OnDestroy(ProcedureOwner* fsm) override { FsmState::OnDestroy(fsm); }
};

}  // namespace GameFrame
