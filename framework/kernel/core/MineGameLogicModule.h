#pragma once
// MineGameLogicModule: the module (priority 12) that drives a game's feature controllers:
// registered after Init, initialised by InitCtrl (after the saved models), updated every
// frame in registration order, disposed after the saved models are saved at shutdown.
#include <memory>
#include <vector>

#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/core/ModulePriority.h"

namespace GameFrame {

class MineGameLogicModule : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::GameModuleLogicModule; }
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // No duplicate check: a controller registered twice runs twice.
    void RegisterLogicCtr(std::shared_ptr<IControl> control);
    void InitCtrl();
    const std::vector<std::shared_ptr<IControl>>& Controllers() const { return controllers_; }

    REFLECT(MineGameLogicModule, "GameFrame.MineGameLogicModule", GameFrameModule)

private:
    std::vector<std::shared_ptr<IControl>> controllers_;
};

}  // namespace GameFrame
