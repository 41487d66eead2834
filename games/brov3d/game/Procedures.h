/*
 * Declares the states of the game's run, each a ProcedureBase that receives its owner in OnInit
 * and starts its work in OnEnter. Control passes from ProcedurePreLoad to ProcedureStarGame and
 * then to ProcedureExitGame, through ChangeState on the owner that the state being left has
 * stored.
 */
#pragma once
// The tile puzzle's procedures: pre-load (object pools and the level file), start game (the
// home screen, play-time reports, developer commands) and exit.
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/Routine.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/ProcedureBase.h"

namespace Proj_Brov3D::Procedure {

class ProcedurePreLoad : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    // Set in OnInit and not owned; PreLoad needs it to change state after its waits.
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    REFLECT(ProcedurePreLoad, "Proj_Brov3D.Procedure.ProcedurePreLoad", void)

private:
    engine::Routine PreLoad();
};

class ProcedureStarGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void OnLeave(GameFrame::ProcedureOwner* fsm, bool isShutdown) override;
    // Handler of the "ReadyExitGame" message, registered in OnEnter and removed in OnLeave; args
    // is ignored.
    void ReadyExitGame(const engine::BoxArray* args);
    void ReportGameTimes(int times);
    // Developer commands of the debug panel.
    void AddItem(std::string text);
    void LevelInfoCheck(std::string text);
    void EnableLogger(std::string text);
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    // Id of the play-time timer; -1 means none is held, and OnLeave sets it back to that.
    int GameTimer = -1;
    REFLECT(ProcedureStarGame, "Proj_Brov3D.Procedure.ProcedureStarGame", void)

private:
    void StarGame();
    void GotoTestScene();
    static engine::Routine LoadGameUI();
    template <class Row>
    static void CheckTypeConfig(const char* letter, const tsl::ordered_map<int, Row>& table);
};

class ProcedureExitGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void ExitGame();
    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;
    REFLECT(ProcedureExitGame, "Proj_Brov3D.Procedure.ProcedureExitGame", void)
};

}  // namespace Proj_Brov3D::Procedure
