#pragma once
// The ball game's procedures: preload, play and exit.
#include "engine/core/Routine.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/ProcedureBase.h"

namespace Proj_pemto::Procedure {

class ProcedurePreLoad : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void PreLoad();
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    REFLECT(ProcedurePreLoad, "Proj_pemto.Procedure.ProcedurePreLoad", void)
};

class ProcedureStarGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void OnLeave(GameFrame::ProcedureOwner* fsm, bool isShutdown) override;
    void StarGame();
    void ReadyExitGame(const engine::BoxArray* args);
    void ReportGameTimes(int times);
    void GotoTestScene();
    void ShowMainPanelOrStarGame() {}
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    int GameTimer = -1;
    static inline int playTimeReports = 0;  // play-time steps reported in this run
    REFLECT(ProcedureStarGame, "Proj_pemto.Procedure.ProcedureStarGame", void)
};

class ProcedureExitGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void ExitGame();
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    REFLECT(ProcedureExitGame, "Proj_pemto.Procedure.ProcedureExitGame", void)
};

}  // namespace Proj_pemto::Procedure
