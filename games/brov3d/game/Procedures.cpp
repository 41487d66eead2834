/*
 * Takes the tile puzzle from loading to exit as a chain of procedure states. Pre-loading runs as a
 * coroutine on UpdateManager and switches to the start state once the pools and the level data are
 * ready. The start state listens for "ReadyExitGame" and keeps a play-time timer until it is left;
 * that message moves it on to the exit state, which saves and sends "ExitGame". Each OnInit stores
 * the owner, because ChangeState is later called from a coroutine or a message handler that gets
 * no fsm argument.
 */
#include "games/brov3d/game/Procedures.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/MineGameMain.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D::Procedure {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void ProcedurePreLoad::OnInit(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    m_ProcedureOwner = fsm;
}

void ProcedurePreLoad::OnEnter(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnEnter(fsm);
    auto host = GameFrame::UpdateManager::Instance();
    // Without a host nothing runs PreLoad, so the game stays in this state after the error.
    if (!host) {
        CLog::Error("Brov3D: 没有UpdateManager，无法预加载");
        return;
    }
    host->StartCoroutine(PreLoad());
}

// Waits for the pools first, then looks at LoadComplete once a frame. There is no time limit, so a
// level load that never completes holds the game here.
engine::Routine ProcedurePreLoad::PreLoad() {
    CLog::Log("预加载完成");
    // The rewarded-video button table is not part of this game's tables yet.
    co_await MyPoolManager::I().InitPoolManager();
    while (!LevelMgr::I().LoadComplete) co_await engine::NextFrame{};
    ChangeState<ProcedureStarGame>(m_ProcedureOwner);
}

void ProcedureStarGame::OnInit(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    m_ProcedureOwner = fsm;
}

void ProcedureStarGame::OnEnter(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnEnter(fsm);
    GameFrame::MsgDispatcher::AddEventListener(
        "ReadyExitGame", GameFrame::MsgDispatcher::EventHandler(this, &ProcedureStarGame::ReadyExitGame));
    // The callback captures this, so the timer must not outlive the state; OnLeave removes it by
    // the id kept in GameTimer.
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>()) {
        GameTimer = timers->AddLoopTimer(30, true, [this](int step) { ReportGameTimes(step); }, true, false);
    }
    StarGame();
}

void ProcedureStarGame::StarGame() {
    MineGameMain::EnterGame = true;
    GameFrame::GlobalData::CheckNewDay();
    CLog::Log("显示UI");
    GotoTestScene();
}

void ProcedureStarGame::GotoTestScene() {
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(LoadGameUI());
}

engine::Routine ProcedureStarGame::LoadGameUI() {
    // The home screen: the start window and the in-game window open here once they exist.
    CLog::Log("Brov3D: 进入主界面");
    // This statement makes the function a coroutine; without it there would be no Routine to
    // return.
    co_return;
}

void ProcedureStarGame::ReportGameTimes(int times) {
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->ReportGamePlayTime(times);
}

void ProcedureStarGame::ReadyExitGame(const engine::BoxArray*) {
    GameFrame::MsgDispatcher::SendMessage("MineGameExitLogic");
    ChangeState<ProcedureExitGame>(m_ProcedureOwner);
}

void ProcedureStarGame::OnLeave(GameFrame::ProcedureOwner* fsm, bool isShutdown) {
    ProcedureBase::OnLeave(fsm, isShutdown);
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>(); timers && GameTimer >= 0)
        timers->RemoveLoopTimer(GameTimer);
    GameTimer = -1;
    // Built from the same object and method as in OnEnter, so that it names the same listener.
    GameFrame::MsgDispatcher::RemoveEventListener(
        "ReadyExitGame", GameFrame::MsgDispatcher::EventHandler(this, &ProcedureStarGame::ReadyExitGame));
}

void ProcedureExitGame::OnInit(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    m_ProcedureOwner = fsm;
}

void ProcedureExitGame::OnEnter(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnEnter(fsm);
    ExitGame();
}

void ProcedureExitGame::ExitGame() {
    // Saving comes first, so whatever "ExitGame" sets off finds the data already handed to the
    // save.
    GameFrame::UserDataPrefs::OnSave();
    GameFrame::MsgDispatcher::SendMessage("ExitGame");
}

}  // namespace Proj_Brov3D::Procedure
