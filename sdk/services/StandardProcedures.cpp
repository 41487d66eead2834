/*
 * Runs the shared part of the pre-load, play and exit procedures. Entering play starts a listener
 * and a loop timer, and leaving it ends both. The exit message moves the machine to the exit
 * procedure, which does all its work on entry.
 */
#include "sdk/services/StandardProcedures.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/time/TimeModule.h"
#include "sdk/services/ReportManager.h"
#include "framework/kernel/data/SaveOrder.h"

namespace GameFrame {

void StandardPreLoadProcedure::OnInit(ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    // Kept because later steps, such as EnterExitProcedure, get no machine passed to them.
    m_ProcedureOwner = fsm;
}

void StartProcedureBase::OnInit(ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    m_ProcedureOwner = fsm;
}

void StartProcedureBase::OnEnter(ProcedureOwner* fsm) {
    ProcedureBase::OnEnter(fsm);
    MsgDispatcher::AddEventListener("ReadyExitGame",
                                    MsgDispatcher::EventHandler(this, &StartProcedureBase::ReadyExitGame));
    if (auto timers = GameFrameEntry::HaveModule<TimeModule>()) {
        GameTimer = timers->AddLoopTimer(30, true, [this](int32_t step) { ReportGameTimes(step); }, true, false);
    }
}

void StartProcedureBase::OnLeave(ProcedureOwner* fsm, bool isShutdown) {
    // The timer's callback holds a raw this, so it must not outlive the play state. The id is -1
    // when no timer was added.
    if (auto timers = GameFrameEntry::HaveModule<TimeModule>(); timers && GameTimer >= 0)
        timers->RemoveLoopTimer(GameTimer);
    GameTimer = -1;
    MsgDispatcher::RemoveEventListener("ReadyExitGame",
                                       MsgDispatcher::EventHandler(this, &StartProcedureBase::ReadyExitGame));
    ProcedureBase::OnLeave(fsm, isShutdown);
}

void StartProcedureBase::ReportGameTimes(int32_t times) {
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->ReportGamePlayTime(times);
}

void StartProcedureBase::ReadyExitGame(const engine::BoxArray*) {
    MsgDispatcher::SendMessage("MineGameExitLogic");
    EnterExitProcedure();
}

void StandardExitProcedure::OnInit(ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    m_ProcedureOwner = fsm;
}

void StandardExitProcedure::OnEnter(ProcedureOwner* fsm) {
    ProcedureBase::OnEnter(fsm);
    ExitGame();
}

void StandardExitProcedure::ExitGame() {
    // Runs first, so that changes the game makes here are still covered by the saves. The message
    // goes last because the root tears down on it.
    BeforeExitSave();
    SaveModelsThenStore();
    MsgDispatcher::SendMessage("ExitGame");
}

}  // namespace GameFrame
