#pragma once
// Makes the main screen's small windows known by name, so the purchase controller and the
// function bar can open them through the window module.
#include "engine/reflect/Reflect.h"
#include "games/gearloft/ui/main/IapWindows.h"
#include "games/gearloft/ui/main/SettingUI.h"

namespace Proj_Gearloft::UI {

inline void RegisterMainWindows() { engine::RegisterTypes<SettingUI, IapLoadingUI, IapUnFinishUI>(); }

}  // namespace Proj_Gearloft::UI
