/*
 * Forwards switch queries and button bindings to the PLXSDKManager singleton and keeps no state of
 * its own.
 */
#include "sdk/widgets/SDKExtension.h"

#include "sdk/bridge/PLXSDKManager.h"

namespace GameFrame {

bool SDKExtension::IsOpen(SDKOpenFunction function, bool refresh) {
    return PLXSDKManager::Instance()->GetSDKOpenFunctionState(function, refresh);
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction function,
                                   const std::vector<engine::Ref<engine::UI::Button>>& buttons) {
    // The list form has no click arguments to offer, so it passes an empty array.
    PLXSDKManager::Instance()->BindFunctionBtn(function, buttons, {});
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction function, const engine::Ref<engine::UI::Button>& button,
                                   const engine::BoxArray& args) {
    // Wrapped as a one-element list, so both overloads end in the same manager call.
    PLXSDKManager::Instance()->BindFunctionBtn(function, {button}, args);
}

}  // namespace GameFrame
