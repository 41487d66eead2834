#include "framework/resources/assets/ResourcesModule.h"

#include "engine/core/SceneManager.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void ResourcesModule::Init() {
    if (!isInitialized) {
        isInitialized = true;
        CLog::LogFrame("ResourcesModule初始化完成");
    }
    InvokeInitCompleted();
}

void ResourcesModule::LoadScene(const std::string& sceneName, SceneLoaded completed, bool isAdditive,
                                SceneProgress /*progress*/) {
    size_t slash = sceneName.rfind('/');
    std::string name = slash == std::string::npos ? sceneName : sceneName.substr(slash + 1);
    pendingScene_ = PendingScene{name, std::move(completed), isAdditive};
}

void ResourcesModule::Update(float, float) {
    if (!pendingScene_) return;
    PendingScene scene = std::move(*pendingScene_);
    pendingScene_.reset();
    if (!engine::SceneManager::HasScene(scene.name)) {
        CLog::Error("ResourcesModule: 场景不存在 " + scene.name);
        return;
    }
    engine::SceneManager::LoadScene(scene.name,
                                    scene.additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    if (scene.completed) scene.completed(scene.name);
}

void ResourcesModule::Shutdown() {
    isInitialized = false;
    pendingScene_.reset();
}

}  // namespace GameFrame
