/*
 * Runs the preparation step between the start of the game and its main procedure. Everything
 * happens inside OnEnter: the base class enters first, then PreLoad is called, and the change to
 * ProcedureStarGame comes last, so PreLoad has returned before it is requested.
 */
#include "games/gearloft/root/procedure/ProcedurePreLoad.h"

#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/root/procedure/ProcedureExitGame.h"
#include "games/gearloft/root/procedure/ProcedureStarGame.h"

namespace Proj_Gearloft::Procedure {

using GameFrame::CLog;

void ProcedurePreLoad::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardPreLoadProcedure::OnEnter(fsm);
    PreLoad();
    ChangeState<ProcedureStarGame>(fsm);
}

void ProcedurePreLoad::PreLoad() {
    GlobaDataManager::InitGlobaDataManager();
    CLog::Log("预加载完成");
}

}  // namespace Proj_Gearloft::Procedure

REFLECT_DEFINE(::Proj_Gearloft::Procedure::ProcedurePreLoad)
