/*
 * Keeps a shared list of controllers and passes each stage of the game on to it. Init empties the
 * list, so registration has to follow it, and InitCtrl then creates the saved models before any
 * controller's OnInit. The walks over the list run on copies, so a controller may change the list
 * from inside its own callback.
 */
#include "framework/kernel/core/MineGameLogicModule.h"

#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void MineGameLogicModule::Init() {
    controllers_.clear();
    isInitialized = true;
    CLog::LogFrame("初始化GameModuleLogicModule完成");
    // Comes last because the callback may drop this module, so no member may be touched after it.
    InvokeInitCompleted();
}

void MineGameLogicModule::RegisterLogicCtr(std::shared_ptr<IControl> control) {
    if (!control) {
        CLog::Error("MineGameLogicModule.RegisterLogicCtr: 控制器为空");
        return;
    }
    controllers_.push_back(std::move(control));
}

void MineGameLogicModule::InitCtrl() {
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.dataPoolInit();
    // A copy: a controller may register another one while it initialises.
    std::vector<std::shared_ptr<IControl>> controls = controllers_;
    for (const auto& control : controls) control->OnInit();
}

void MineGameLogicModule::Update(float elapseSeconds, float realElapseSeconds) {
    // A controller registered during this walk gets its first Updata on the next frame.
    std::vector<std::shared_ptr<IControl>> controls = controllers_;
    for (const auto& control : controls) control->Updata(elapseSeconds, realElapseSeconds);
}

void MineGameLogicModule::Shutdown() {
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.dataPoolRelease();
    std::vector<std::shared_ptr<IControl>> controls = controllers_;
    for (const auto& control : controls) control->OnDispose();
    controllers_.clear();
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::MineGameLogicModule)
