/*
 * Wraps one state machine whose states are the procedures and forwards the queries and starts to
 * it. Register has to run first, since the forwarding calls go through Machine, which throws while
 * no machine exists. Shutdown destroys the machine, and those calls throw again until the next
 * Register.
 */
#include "framework/kernel/core/ProcedureManager.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void ProcedureManager::Init() {
    isInitialized = true;
    CLog::LogFrame("初始化ProcedureManager完成");
    InvokeInitCompleted();
}

void ProcedureManager::Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
    fsmManager_ = GameFrameEntry::GetModule<FsmManager>();
    if (!fsmManager_) throw GameFrameException("FSM manager is invalid.");
    // The machine takes base-class pointers, so the list is converted element by element, keeping
    // its order and sharing ownership of the procedures.
    std::vector<std::shared_ptr<FsmState<IProcedureManager>>> states(procedures.begin(), procedures.end());
    procedureFsm_ = fsmManager_->CreateFsm<IProcedureManager>(this, states);
}

const std::shared_ptr<IFsm<IProcedureManager>>& ProcedureManager::Machine() const {
    if (!procedureFsm_) throw GameFrameException("You must initialize procedure first.");
    return procedureFsm_;
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    // A null state stays null through the cast.
    return dynamic_cast<ProcedureBase*>(Machine()->CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const { return Machine()->CurrentStateTime(); }

void ProcedureManager::StartProcedure(const engine::TypeInfo& procedureType) { Machine()->Start(procedureType); }

bool ProcedureManager::HasProcedure(const engine::TypeInfo& procedureType) const {
    return Machine()->HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(const engine::TypeInfo& procedureType) const {
    return dynamic_cast<ProcedureBase*>(Machine()->GetState(procedureType));
}

void ProcedureManager::Shutdown() {
    // Both pointers are null if Register never ran or Shutdown already has, so a repeated call
    // destroys nothing twice.
    if (fsmManager_) {
        if (procedureFsm_) {
            // The state-machine module (priority 80) shuts down before this one (90); the held
            // shared_ptr keeps its object alive for this call.
            fsmManager_->DestroyFsm<IProcedureManager>(procedureFsm_);
            procedureFsm_ = nullptr;
        }
        fsmManager_ = nullptr;
    }
    isInitialized = false;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ProcedureManager)
