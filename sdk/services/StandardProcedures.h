#pragma once
// The three procedures every game runs, pre-load, play and exit, with what they share. A game's
// procedures derive from these, keep their own reflected names and add only what is their own:
//
//   class ProcedureStarGame : public GameFrame::StandardStartProcedure<ProcedureExitGame> {
//       void OnEnter(GameFrame::ProcedureOwner* fsm) override {
//           StandardStartProcedure::OnEnter(fsm);  // "ReadyExitGame" heard, play time reported
//           StarGame();
//       }
//   };
#include <cstdint>

#include "engine/reflect/Box.h"
#include "framework/kernel/core/ProcedureBase.h"

namespace GameFrame {

// Keeps the machine it runs in, for the procedure's move to the next one.
class StandardPreLoadProcedure : public ProcedureBase {
public:
    void OnInit(ProcedureOwner* fsm) override;
    ProcedureOwner* m_ProcedureOwner = nullptr;
};

// While the game is played: hears "ReadyExitGame" (then sends "MineGameExitLogic" and moves to
// the exit procedure) and reports the play time every 30 seconds; both end when it is left.
class StartProcedureBase : public ProcedureBase {
public:
    void OnInit(ProcedureOwner* fsm) override;
    void OnEnter(ProcedureOwner* fsm) override;
    void OnLeave(ProcedureOwner* fsm, bool isShutdown) override;
    // The play-time report, every 30 seconds of play: to the analytics by default.
    virtual void ReportGameTimes(int32_t times);
    void ReadyExitGame(const engine::BoxArray* args);

    ProcedureOwner* m_ProcedureOwner = nullptr;
    int32_t GameTimer = -1;

protected:
    virtual void EnterExitProcedure() = 0;
};

template <class ExitProcedure>
class StandardStartProcedure : public StartProcedureBase {
protected:
    void EnterExitProcedure() override { ChangeState<ExitProcedure>(m_ProcedureOwner); }
};

// Leaving the game: every saved model, then the player store, then "ExitGame", on which the
// game's root tears itself down.
class StandardExitProcedure : public ProcedureBase {
public:
    void OnInit(ProcedureOwner* fsm) override;
    void OnEnter(ProcedureOwner* fsm) override;
    void ExitGame();
    ProcedureOwner* m_ProcedureOwner = nullptr;

protected:
    // What the game does before its saves; nothing by default.
    virtual void BeforeExitSave() {}
};

}  // namespace GameFrame
