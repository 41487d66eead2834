#pragma once
// Module unlocking records: module ids, states, saved items and the transient widget record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft::Module {

enum class ModuleState { Lock = 0, Tips = 1, Open = 2 };
REFLECT_ENUM(ModuleState, "Proj_Gearloft.Module.ModuleState", Lock, Tips, Open)

// Show: a node of a module that is not open is hidden; Gray: it stays visible but greyed.
enum class ShowType { Show = 0, Gray = 1 };
REFLECT_ENUM(ShowType, "Proj_Gearloft.Module.ShowType", Show, Gray)

struct ModuleOpenConst {
    static constexpr int32_t invest = 1;
    static constexpr int32_t Task = 2;
    static constexpr int32_t Box = 3;
    static constexpr int32_t plane = 4;
    static constexpr int32_t Sell = 5;
    static constexpr int32_t Wheel = 6;
    static constexpr int32_t CarShow = 7;
    static constexpr int32_t Removal = 8;
    static constexpr int32_t Port = 9;
    static constexpr int32_t Treasure = 15;
    static constexpr int32_t World = 17;
    static constexpr int32_t AddupLogin = 18;
    static constexpr int32_t Gift = 19;
};

struct ModuleOpenItemData {
    int32_t id = 0;
    ModuleState state = ModuleState::Lock;
    REFLECT_ROOT(ModuleOpenItemData, "Proj_Gearloft.Module.ModuleOpenItemData", FIELD(id), FIELD(state))
};

struct ModelOpenData {
    std::vector<ModuleOpenItemData> moduleOpenItemDatas;
    REFLECT_ROOT(ModelOpenData, "Proj_Gearloft.Module.ModelOpenData", FIELD(moduleOpenItemDatas))
};

struct ModuleWidget {
    std::string UIName;
    std::string widgetName;
    ModuleState state = ModuleState::Lock;
    ShowType type = ShowType::Show;
};

}  // namespace Proj_Gearloft::Module
