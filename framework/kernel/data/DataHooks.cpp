/*
 * Connects the kernel's hooks to the data pool and to GlobalData.
 */
#include "framework/kernel/data/DataHooks.h"

#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"

namespace GameFrame {

void InstallDataHooks() {
    GameFrameHooks& hooks = GameFrameHooks::Current();
    // The pool is looked up when the hook is called, not when it is installed, so installing does
    // not itself touch the pool.
    hooks.dataPoolInit = [] { DataManagerPool::Instance().OnInit(); };
    hooks.dataPoolRelease = [] { DataManagerPool::Instance().OnRelease(); };
    hooks.setMineAppName = [](const std::string& name) { GlobalData::MineAppName = name; };
    hooks.setEngineType = [](int type) { GlobalData::EngineType = type; };
    hooks.setGameName = [](const std::string& name) { GlobalData::GameName = name; };
}

}  // namespace GameFrame
