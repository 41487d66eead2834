#pragma once
// SDKExtension: shortcuts through which windows ask the SDK manager about the native
// layer's feature switches and bind buttons to them.
//
//   if (SDKExtension::IsOpen(SDKOpenFunction::ShowShare)) { ... }
//   SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, {btnPolicy});
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Button.h"
#include "sdk/bridge/SDKOpenFunction.h"

namespace GameFrame {

class SDKExtension {
public:
    // The switch's cached state; asked afresh from the native layer when not cached or `refresh`.
    static bool IsOpen(SDKOpenFunction function, bool refresh = false);
    // Each button gets the switch's click action and shows only while the switch is open.
    static void BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::Ref<engine::UI::Button>>& buttons);
    static void BindFunctionBtn(SDKOpenFunction function, const engine::Ref<engine::UI::Button>& button,
                                const engine::BoxArray& args);
};

}  // namespace GameFrame
