#pragma once
// ProcedureManager: the module (priority 90) holding a game's procedures as the states of one
// machine owned by this manager; the state-machine manager updates that machine.
//
//   auto pm = GameFrameEntry::GetModule<ProcedureManager>();
//   pm->Register({std::make_shared<PreloadProcedure>(), std::make_shared<PlayProcedure>()});
//   pm->StartProcedure<PreloadProcedure>();
#include <memory>
#include <vector>

#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/IProcedureManager.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/core/ProcedureBase.h"

namespace GameFrame {

class ProcedureManager : public GameFrameModule, public IProcedureManager {
public:
    int Priority() const override { return ModulePriority::ProcedurePriority; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    // Creates the procedure machine; every procedure's OnInit runs now, in the given order.
    void Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures);

    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;
    void StartProcedure(const engine::TypeInfo& procedureType) override;
    bool HasProcedure(const engine::TypeInfo& procedureType) const override;
    ProcedureBase* GetProcedure(const engine::TypeInfo& procedureType) const override;
    using IProcedureManager::GetProcedure;
    using IProcedureManager::HasProcedure;
    using IProcedureManager::StartProcedure;

    REFLECT(ProcedureManager, "GameFrame.ProcedureManager", GameFrameModule)

private:
    const std::shared_ptr<IFsm<IProcedureManager>>& Machine() const;

    std::shared_ptr<FsmManager> fsmManager_;
    std::shared_ptr<IFsm<IProcedureManager>> procedureFsm_;
};

}  // namespace GameFrame
