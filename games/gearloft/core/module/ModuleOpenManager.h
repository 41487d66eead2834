#pragma once
// ModuleOpenManager: the saved state of every unlockable module, saved under its class name.
#include <memory>

#include <tsl/ordered_map.h>

#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/module/ModuleOpenData.h"

namespace Proj_Gearloft::Module {

class ModuleOpenManager : public GameFrame::DataManagerBase {
public:
    ModelOpenData data;
    // Module id to its item, in list order.
    tsl::ordered_map<int32_t, std::shared_ptr<ModuleOpenItemData>> moduleDic;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    REFLECT(ModuleOpenManager, "Proj_Gearloft.Module.ModuleOpenManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft::Module
