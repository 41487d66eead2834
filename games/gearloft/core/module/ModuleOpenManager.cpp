#include "games/gearloft/core/module/ModuleOpenManager.h"

#include <optional>
#include <utility>

#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::Module {

void ModuleOpenManager::OnInit() {
    moduleDic.clear();
    // A save that does not parse is set aside by the reader; the modules then start from the table.
    if (std::optional<ModelOpenData> saved = ReadLocalRecord<ModelOpenData>()) {
        data = std::move(*saved);
        for (const ModuleOpenItemData& item : data.moduleOpenItemDatas) {
            if (moduleDic.find(item.id) == moduleDic.end()) moduleDic.emplace(item.id, std::make_shared<ModuleOpenItemData>(item));
        }
        return;
    }
    for (const auto& [id, row] : ConfigMgr::Instance().dicModuleOpen) {
        if (!row) continue;
        auto item = std::make_shared<ModuleOpenItemData>();
        item->id = row->moduleId;
        moduleDic.emplace(item->id, item);
    }
}

void ModuleOpenManager::OnSave() {
    data.moduleOpenItemDatas.clear();
    for (const auto& [id, item] : moduleDic) data.moduleOpenItemDatas.push_back(*item);
    SaveLocalData(GameFrame::Json::ToJson(data));
}

}  // namespace Proj_Gearloft::Module

REFLECT_DEFINE(::Proj_Gearloft::Module::ModuleOpenManager)
