/*
 * Declares the states as a chain: preload hands over to play, and play names the exit state as the
 * template argument of its base. The overrides are the points where the game adds its own steps to
 * the standard procedures.
 */
#pragma once
// The ball game's procedures: preload, play and exit.
#include "engine/core/Routine.h"
#include "framework/kernel/core/Fsm.h"
#include "sdk/services/StandardProcedures.h"

namespace Proj_pemto::Procedure {

class ProcedurePreLoad : public GameFrame::StandardPreLoadProcedure {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void PreLoad();
    REFLECT(ProcedurePreLoad, "Proj_pemto.Procedure.ProcedurePreLoad", void)
};

// Declared ahead because the base class of ProcedureStarGame takes this type as its template
// argument before the full definition appears.
class ProcedureExitGame;

class ProcedureStarGame : public GameFrame::StandardStartProcedure<ProcedureExitGame> {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void StarGame();
    void ReportGameTimes(int32_t times) override;
    void GotoTestScene();
    void ShowMainPanelOrStarGame() {}
    static inline int playTimeReports = 0;  // play-time steps reported in this run
    REFLECT(ProcedureStarGame, "Proj_pemto.Procedure.ProcedureStarGame", void)
};

class ProcedureExitGame : public GameFrame::StandardExitProcedure {
protected:
    void BeforeExitSave() override;

public:
    REFLECT(ProcedureExitGame, "Proj_pemto.Procedure.ProcedureExitGame", void)
};

}  // namespace Proj_pemto::Procedure
