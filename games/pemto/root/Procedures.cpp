/*
 * Takes the ball game from preload into play and signs off on exit. Entering the preload state
 * moves straight on to the play state, which tells the report manager that level play has begun
 * and then runs its start-up steps: ad settings, the new-day check, the IDFA permission, the Ball
 * scene load and purchases. The exit state switches the report manager to the None model. The
 * procedures call their base class before their own steps on entry.
 */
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

void ProcedurePreLoad::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardPreLoadProcedure::OnEnter(fsm);
    PreLoad();
}

void ProcedurePreLoad::PreLoad() {
    CLog::LogByColor(engine::Color::green(), "预加载完成");
    ChangeState<ProcedureStarGame>(m_ProcedureOwner);
}

void ProcedureStarGame::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardStartProcedure::OnEnter(fsm);
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::LevelModel);
    StarGame();
}

void ProcedureStarGame::StarGame() {
    auto ads = GameFrame::AdsManager::Instance();
    // The ad manager may be absent. Both ad settings are then skipped and the rest of the start
    // still runs.
    if (ads) ads->SetFirstInterstTimes(300);
    GameFrame::GlobalData::CheckNewDay();
    CLog::LogByColor(engine::Color::green(), "显示UI");
    GameFrame::PermissionMgr::DefineRequestPermission(GameFrame::PermissionType::IDFA);
    if (ads) ads->SetInformationFlowUIColor(27, 136, 201, 235, 187, 40, 255, 255, 255);
    GotoTestScene();
    IapControl::Instance().InitIap(true, false);
}

void ProcedureStarGame::ReportGameTimes(int32_t times) {
    // Overwrites rather than adds: calls with 1 and then 2 leave 2, not 3. The field is static, so
    // the value can be read without a procedure object.
    playTimeReports = times;
    StandardStartProcedure::ReportGameTimes(times);
}

// The play scene's launcher sets the table up; the procedure does not wait for the load.
void ProcedureStarGame::GotoTestScene() { [[maybe_unused]] auto load = GameFrame::LoadHelper::LoadScene("Ball", false); }

void ProcedureExitGame::BeforeExitSave() {
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::None);
}

}  // namespace Proj_pemto::Procedure

REFLECT_DEFINE(::Proj_pemto::Procedure::ProcedurePreLoad)
REFLECT_DEFINE(::Proj_pemto::Procedure::ProcedureStarGame)
REFLECT_DEFINE(::Proj_pemto::Procedure::ProcedureExitGame)
