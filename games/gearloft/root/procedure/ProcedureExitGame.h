#pragma once
// ProcedureExitGame: saves the player store and announces "ExitGame", which the root handles.
#include "framework/kernel/core/ProcedureBase.h"

namespace Proj_Gearloft::Procedure {

class ProcedureExitGame : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void ExitGame();

    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;

    REFLECT_ROOT(ProcedureExitGame, "Proj_Gearloft.Procedure.ProcedureExitGame")
};

}  // namespace Proj_Gearloft::Procedure
