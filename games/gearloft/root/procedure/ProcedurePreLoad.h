#pragma once
// ProcedurePreLoad: prepares the economy data, then passes on to the main procedure at once.
#include "framework/kernel/core/ProcedureBase.h"

namespace Proj_Gearloft::Procedure {

class ProcedurePreLoad : public GameFrame::ProcedureBase {
public:
    void OnInit(GameFrame::ProcedureOwner* fsm) override;
    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void PreLoad();

    GameFrame::ProcedureOwner* m_ProcedureOwner = nullptr;

    REFLECT_ROOT(ProcedurePreLoad, "Proj_Gearloft.Procedure.ProcedurePreLoad")
};

}  // namespace Proj_Gearloft::Procedure
