#pragma once
// ProcedureExitGame: saves the models and the player store and announces "ExitGame", which the
// root handles.
#include "sdk/services/StandardProcedures.h"

namespace Proj_Gearloft::Procedure {

class ProcedureExitGame : public GameFrame::StandardExitProcedure {
public:
    REFLECT_ROOT(ProcedureExitGame, "Proj_Gearloft.Procedure.ProcedureExitGame")
};

}  // namespace Proj_Gearloft::Procedure
