#pragma once
// The water-sort game's procedures: preload, play and exit.
#include "engine/core/Routine.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/ProcedureBase.h"

namespace DwPuzzle {

class ProcedurePreLoad : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void PreLoad();
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    REFLECT(ProcedurePreLoad, "DwPuzzle.Procedure.ProcedurePreLoad", void)
};

class ProcedureStarGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void OnLeave(GameFrame::ProcedureOwner* fsm, bool isShutdown) override;
    void ReportGameTimes(int times);
    void ReadyExitGame(const engine::BoxArray* args);
    void GotoTestScene();
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    int GameTimer = -1;
    REFLECT(ProcedureStarGame, "DwPuzzle.Procedure.ProcedureStarGame", void)

private:
    static engine::Routine StarGame();
};

class ProcedureExitGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void ExitGame();
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    REFLECT(ProcedureExitGame, "DwPuzzle.Procedure.ProcedureExitGame", void)
};

}  // namespace DwPuzzle
