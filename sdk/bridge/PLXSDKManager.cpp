#include "engine/core/StaticState.h"
#include "sdk/bridge/PLXSDKManager.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

engine::Ref<PLXSDKManager> PLXSDKManager::Instance() {
    if (instance_) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Find("PLXSDKManager");
    if (!go) go = engine::GameObject::Create("PLXSDKManager");
    engine::Object::DontDestroyOnLoad(go);
    instance_ = go->GetOrAddComponent<PLXSDKManager>();
    return instance_;
}

void PLXSDKManager::OnStartGameRequest(const std::string& gameName) {
    if (!startGameAction_) {
        CLog::Log("代理层请求启动游戏, 但没有启动回调: " + gameName);
        return;
    }
    startGameAction_(gameName);
}

bool PLXSDKManager::GetSDKOpenFunctionState(SDKOpenFunction function, bool refresh) {
    if (AppSetting::IsIgnoreSDK || !nativeSwitchQuery) return false;
    auto it = switchStates_.find(function);
    if (it != switchStates_.end() && !refresh) return it->second;
    bool open = nativeSwitchQuery(function);
    switchStates_[function] = open;
    return open;
}

void PLXSDKManager::BindFunctionBtn(SDKOpenFunction function,
                                    const std::vector<engine::Ref<engine::UI::Button>>& buttons,
                                    const engine::BoxArray& args) {
    auto& remembered = functionButtons_[function];
    auto action = functionActions_.find(function);
    bool open = GetSDKOpenFunctionState(function, false);
    for (const auto& button : buttons) {
        if (!button) {
            CLog::Error("BindFunctionBtn: 按钮为空, 开关=", function);
            continue;
        }
        remembered.push_back(button);
        if (action != functionActions_.end() && action->second) {
            FunctionAction run = action->second;
            button->onClick += [run, args] { run(args); };
        }
        button->gameObject()->SetActive(open);
    }
    std::erase_if(remembered, [](const engine::Ref<engine::UI::Button>& b) { return !b; });
}

void PLXSDKManager::RegisterFunctionAction(SDKOpenFunction function, FunctionAction action) {
    functionActions_[function] = std::move(action);
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::PLXSDKManager::ResetForTests)
