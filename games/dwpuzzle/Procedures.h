/*
 * Each procedure extends a standard one from the SDK, and the play procedure names the exit
 * procedure as its base's template argument.
 */
#pragma once
// The water-sort game's procedures: preload, play and exit.
#include "engine/core/Routine.h"
#include "framework/kernel/core/Fsm.h"
#include "sdk/services/StandardProcedures.h"

namespace DwPuzzle {

class ProcedurePreLoad : public GameFrame::StandardPreLoadProcedure {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void PreLoad();
    REFLECT(ProcedurePreLoad, "DwPuzzle.Procedure.ProcedurePreLoad", void)
};

// Declared ahead because the base class below needs the name before the full definition.
class ProcedureExitGame;

class ProcedureStarGame : public GameFrame::StandardStartProcedure<ProcedureExitGame> {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void GotoTestScene();
    REFLECT(ProcedureStarGame, "DwPuzzle.Procedure.ProcedureStarGame", void)

private:
    // Static, so the coroutine holds no pointer to the procedure while it waits across frames.
    static engine::Routine StarGame();
};

class ProcedureExitGame : public GameFrame::StandardExitProcedure {
public:
    REFLECT(ProcedureExitGame, "DwPuzzle.Procedure.ProcedureExitGame", void)
};

}  // namespace DwPuzzle
