#pragma once
// PLXSDKManager: the persistent "PLXSDKManager" object that receives the native layer's
// callbacks. Here in its least form: the start-game callback, the feature-switch cache and
// the buttons bound to switches.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Button.h"
#include "sdk/bridge/SDKOpenFunction.h"

namespace GameFrame {

class PLXSDKManager : public engine::Behaviour {
public:
    using StartGameAction = std::function<void(const std::string& gameName)>;

    static engine::Ref<PLXSDKManager> Instance();

    // The one start-game callback; a new one replaces the old.
    void AdddStartGameAction(StartGameAction action) { startGameAction_ = std::move(action); }
    // The native layer's request to start a game of this app ("gameName", empty when absent).
    void OnStartGameRequest(const std::string& gameName);
    using SwitchQuery = std::function<bool(SDKOpenFunction)>;
    using FunctionAction = std::function<void(const engine::BoxArray& args)>;

    // The cached state of the switch; the native layer is asked (and the answer cached) when
    // there is none yet or `refresh` is set. While AppSetting::IsIgnoreSDK is set, or no native
    // layer answers, the switch is closed and nothing is cached.
    bool GetSDKOpenFunctionState(SDKOpenFunction function, bool refresh);
    // Remembers the buttons under the switch, adds the switch's click action (when one is
    // registered) to each, shows each exactly when the switch is open, then forgets the
    // switch's destroyed buttons. `args` go to the click action.
    void BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::Ref<engine::UI::Button>>& buttons,
                         const engine::BoxArray& args);
    // The native action a bound button of the switch runs on click; replaces an earlier one.
    void RegisterFunctionAction(SDKOpenFunction function, FunctionAction action);
    const std::vector<engine::Ref<engine::UI::Button>>& BoundButtons(SDKOpenFunction function) {
        return functionButtons_[function];
    }

    // How the native layer answers a switch query; empty until a native layer is connected.
    static inline SwitchQuery nativeSwitchQuery;

    static void ResetForTests() {
        instance_ = nullptr;
        nativeSwitchQuery = nullptr;
    }

private:
    static inline engine::Ref<PLXSDKManager> instance_;
    StartGameAction startGameAction_;
    std::map<SDKOpenFunction, bool> switchStates_;
    std::map<SDKOpenFunction, FunctionAction> functionActions_;
    std::map<SDKOpenFunction, std::vector<engine::Ref<engine::UI::Button>>> functionButtons_;
};

}  // namespace GameFrame
