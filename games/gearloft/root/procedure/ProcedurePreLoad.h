#pragma once
// ProcedurePreLoad: prepares the economy data, then passes on to the main procedure at once.
#include "sdk/services/StandardProcedures.h"

namespace Proj_Gearloft::Procedure {

class ProcedurePreLoad : public GameFrame::StandardPreLoadProcedure {
public:
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void PreLoad();

    REFLECT_ROOT(ProcedurePreLoad, "Proj_Gearloft.Procedure.ProcedurePreLoad")
};

}  // namespace Proj_Gearloft::Procedure
