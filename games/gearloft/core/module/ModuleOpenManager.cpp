#include "games/gearloft/core/module/ModuleOpenManager.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::Module {

void ModuleOpenManager::OnInit() {
    moduleDic.clear();
    // A save that does not parse is set aside by the reader; the modules then start from the table.
    if (std::optional<ModelOpenData> saved = ReadLocalRecord<ModelOpenData>()) {
        data = std::move(*saved);
        // A module the table does not have, or a second record of one, has no place: it is
        // dropped and the file kept aside, so a damaged id never stands in for the real module.
        std::set<int32_t> known;
        for (const auto& [id, row] : ConfigMgr::Instance().dicModuleOpen) {
            if (row) known.insert(row->moduleId);
        }
        std::vector<int64_t> dropped;
        for (const ModuleOpenItemData& item : data.moduleOpenItemDatas) {
            if ((!known.empty() && !known.contains(item.id)) || moduleDic.find(item.id) != moduleDic.end()) {
                dropped.push_back(item.id);
                continue;
            }
            moduleDic.emplace(item.id, std::make_shared<ModuleOpenItemData>(item));
        }
        GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "modules", dropped);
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
