#pragma once
// HintPointManager: the saved model of the hint points. It keeps conditions by text key for
// lookups; nothing is written or read, so every start begins with an empty table.
//
//   auto model = GameFrame::DataManagerPool::Instance().GetModel<HintPointManager>();
//   if (auto c = model->GetPointCondition("7_1")) ...
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/meta/hint/HintPointCondition.h"

namespace Proj_Gearloft {

class HintPointManager : public GameFrame::DataManagerBase {
public:
    tsl::ordered_map<std::string, std::shared_ptr<HintPointCondition>> hintPointConditions;

    void OnInit() override { hintPointConditions.clear(); }
    void OnSave() override {}
    void OnRelease() override {}
    // The condition stored under the key, or null.
    std::shared_ptr<HintPointCondition> GetPointCondition(const std::string& id) const;

    REFLECT(HintPointManager, "Proj_Gearloft.HintPointManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft
