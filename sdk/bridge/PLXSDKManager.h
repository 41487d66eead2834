#pragma once
// PLXSDKManager: the persistent "PLXSDKManager" object that receives the native layer's
// callbacks. Here in its least form: the start-game callback and the switch cache.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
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
    // Without a native answer every switch is closed.
    bool GetSDKOpenFunctionState(SDKOpenFunction function, bool refresh);

    static void ResetForTests() { instance_ = nullptr; }

private:
    static inline engine::Ref<PLXSDKManager> instance_;
    StartGameAction startGameAction_;
    std::map<SDKOpenFunction, bool> switchStates_;
};

}  // namespace GameFrame
