#pragma once
// The tile puzzle's procedures: pre-load (object pools and the level file), start game (the
// home screen, play-time reports, developer commands) and exit.
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/Routine.h"
#include "framework/kernel/core/Fsm.h"
#include "sdk/services/StandardProcedures.h"

namespace Proj_Brov3D::Procedure {

class ProcedurePreLoad : public GameFrame::StandardPreLoadProcedure {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    REFLECT(ProcedurePreLoad, "Proj_Brov3D.Procedure.ProcedurePreLoad", void)

private:
    engine::Routine PreLoad();
};

class ProcedureExitGame;

class ProcedureStarGame : public GameFrame::StandardStartProcedure<ProcedureExitGame> {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    // Developer commands of the debug panel.
    void AddItem(std::string text);
    // The grant behind AddItem ("kind amount"): 1 coins, 2 every prop, 3 pass to a level, 4 the
    // battle score, 5 quick-mode tickets; other kinds change nothing. Also the debug window's
    // item grant while this game runs.
    static void GrantAssist(int kind, int amount);
    void LevelInfoCheck(std::string text);
    void EnableLogger(std::string text);
    REFLECT(ProcedureStarGame, "Proj_Brov3D.Procedure.ProcedureStarGame", void)

private:
    void StarGame();
    void GotoTestScene();
    static engine::Routine LoadGameUI();
    template <class Row>
    static void CheckTypeConfig(const char* letter, const tsl::ordered_map<int, Row>& table);
};

class ProcedureExitGame : public GameFrame::StandardExitProcedure {
public:
    REFLECT(ProcedureExitGame, "Proj_Brov3D.Procedure.ProcedureExitGame", void)
};

}  // namespace Proj_Brov3D::Procedure
