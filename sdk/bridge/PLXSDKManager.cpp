#include "engine/core/StaticState.h"
#include "sdk/bridge/PLXSDKManager.h"

#include "engine/core/GameObject.h"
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
    auto it = switchStates_.find(function);
    if (it == switchStates_.end() || refresh) {
        switchStates_[function] = false;
        return false;
    }
    return it->second;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::PLXSDKManager::ResetForTests)
