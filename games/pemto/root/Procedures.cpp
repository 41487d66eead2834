#include "games/pemto/root/Procedures.h"

#include "engine/math/Color.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "games/pemto/logic/IapControl.h"
#include "sdk/bridge/PermissionMgr.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"

namespace Proj_pemto::Procedure {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void ProcedurePreLoad::OnInit(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnInit(fsm);
    m_ProcedureOwner = fsm;
}

void ProcedurePreLoad::OnEnter(GameFrame::ProcedureOwner* fsm) {
    ProcedureBase::OnEnter(fsm);
    PreLoad();
}

void ProcedurePreLoad::PreLoad() {
    CLog::LogByColor(engine::Color::green(), "预加载完成");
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
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>())
        GameTimer = timers->AddLoopTimer(30, true, [this](int step) { ReportGameTimes(step); }, true, false);
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::LevelModel);
    StarGame();
}

void ProcedureStarGame::StarGame() {
    auto ads = GameFrame::AdsManager::Instance();
    if (ads) ads->SetFirstInterstTimes(300);
    GameFrame::GlobalData::CheckNewDay();
    CLog::LogByColor(engine::Color::green(), "显示UI");
    GameFrame::PermissionMgr::DefineRequestPermission(GameFrame::PermissionType::IDFA);
    if (ads) ads->SetInformationFlowUIColor(27, 136, 201, 235, 187, 40, 255, 255, 255);
    GotoTestScene();
    IapControl::Instance().InitIap(true, false);
}

void ProcedureStarGame::ReportGameTimes(int times) {
    playTimeReports = times;
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->ReportGamePlayTime(times);
}

// The play scene's launcher sets the table up; the procedure does not wait for the load.
void ProcedureStarGame::GotoTestScene() { [[maybe_unused]] auto load = GameFrame::LoadHelper::LoadScene("Ball", false); }

void ProcedureStarGame::ReadyExitGame(const engine::BoxArray*) {
    GameFrame::MsgDispatcher::SendMessage("MineGameExitLogic");
    ChangeState<ProcedureExitGame>(m_ProcedureOwner);
}

void ProcedureStarGame::OnLeave(GameFrame::ProcedureOwner* fsm, bool isShutdown) {
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>(); timers && GameTimer >= 0)
        timers->RemoveLoopTimer(GameTimer);
    GameTimer = -1;
    GameFrame::MsgDispatcher::RemoveEventListener(
        "ReadyExitGame", GameFrame::MsgDispatcher::EventHandler(this, &ProcedureStarGame::ReadyExitGame));
    ProcedureBase::OnLeave(fsm, isShutdown);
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
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::None);
    GameFrame::UserDataPrefs::OnSave();
    GameFrame::MsgDispatcher::SendMessage("ExitGame");
}

}  // namespace Proj_pemto::Procedure

REFLECT_DEFINE(::Proj_pemto::Procedure::ProcedurePreLoad)
REFLECT_DEFINE(::Proj_pemto::Procedure::ProcedureStarGame)
REFLECT_DEFINE(::Proj_pemto::Procedure::ProcedureExitGame)
