#pragma once
// ModuleOpenControl: unlocks Gearloft's features as stalls unlock. A module is locked below its
// tips threshold, teased from it and open from its open threshold; every stall change
// ("Module_Open") re-evaluates all modules, greys or hides their buttons in open windows and
// tells the guide, the hint points and the main screen.
//
//   if (ModuleOpenControl::GetShowTips(ModuleOpenConst::Sell)) return;   // showed the unlock tip
#include <memory>

#include "engine/reflect/Box.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/module/ModuleOpenManager.h"

namespace Proj_Gearloft::Module {

class ModuleOpenControl : public GearloftControl<ModuleOpenControl> {
public:
    std::shared_ptr<ModuleOpenManager> moduleOpenMgr;

    void OnInit() override;
    void OnDispose() override;

    // True when the module is still locked, after showing the tip naming the stalls needed.
    static bool GetShowTips(int32_t constOpen);
    bool GetModuleIsOpen(int32_t moduleId) const;
    std::shared_ptr<ModuleOpenItemData> GetModuleData(int32_t moduleId) const;
    std::shared_ptr<ModuleOpenConfig> GetConig(int32_t id) const;
    void InitData();
    void SendGuideModuleOpen();
    engine::Task<> ModuleOpen(int32_t _moduleId);

    // The state rule of one module row for n unlocked stalls, without the paid-module rule.
    static ModuleState Evaluate(const ModuleOpenConfig& row, int32_t n, ModuleState old);
    // Greys or hides one node by the row's display kind.
    static void ApplyWidget(const engine::Ref<engine::GameObject>& node, ShowType type, ModuleState state);

private:
    void AllModuleOpen();
    void InitCheckConfig();
    void OnModuleOpen(const engine::BoxArray* args);
    void OnOpenUI(const engine::BoxArray* args);
    static int32_t UnlockStallNum();
};

}  // namespace Proj_Gearloft::Module
