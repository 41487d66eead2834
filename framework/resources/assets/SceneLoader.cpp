/*
 * Runs a scene load as a coroutine on the module's routine host. Start only queues the loader, and
 * LoadBundle begins the routine once the module has a free slot. The routine passes on progress
 * frame by frame; Complete or Error then calls the handlers and reports to the module.
 */
#include "framework/resources/assets/SceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"
#include "framework/resources/assets/ResourcesModule.h"

namespace GameFrame {

void SceneLoader::Start() {
    ResLoader::Start();
    // Set back to loading even after an earlier finish, because StartQueuedLoads drops a loader
    // that still counts as complete.
    state = LoadState::State_Loading;
    if (owner()) owner()->EnqueueLoader(shared_from_this());
}

void SceneLoader::LoadBundle() {
    if (!owner()) return;
    // The routine gets its own shared pointer, which keeps the loader alive across its waits.
    owner()->RoutineHost()->StartCoroutine(LoadFromPackage(std::static_pointer_cast<SceneLoader>(shared_from_this())));
}

engine::Routine SceneLoader::LoadFromPackage(std::shared_ptr<SceneLoader> self) {
    float start = engine::Time::realtimeSinceStartup();
    std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> op =
        AssetBundles::AssetBundleManager::LoadLevelAsync(self->bundleName, self->sceneName, self->isAdditive);
    if (!op) {
        self->state = LoadState::State_Error;
        self->Error();
        co_return;
    }
    while (op->Progress() < 1.0f) {
        co_await engine::WaitForEndOfFrame{};
        if (op->abandoned()) co_return;
        self->FireProgress(op->Progress());
        // IsDone is tested too, so an operation that ends with its progress below 1 cannot hold
        // the loop.
        if (op->IsDone() || op->Progress() >= 1.0f) break;
    }
    // Sent before the result is checked, so a scene that did not start also reports full progress.
    self->FireProgress(1.0f);
    Utils::ResetShader({});
    float elapsed = engine::Time::realtimeSinceStartup() - start;
    engine::Log::Info("Finished loading scene " + self->sceneName + " in " + engine::cs::ToString(elapsed) +
                      " seconds");
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Log::Info("当前场景 " + (active ? active->name() : std::string()));
    if (!op->started()) {
        CLog::Error("场景加载失败: " + self->sceneName + " (" + self->bundleName + ") " + op->error());
        self->state = LoadState::State_Error;
        self->Error();
        co_return;
    }
    self->Complete();
}

void SceneLoader::Complete() {
    // Set before the handlers run, so isComplete() is already true for them.
    state = LoadState::State_Complete;
    ResLoader::Complete();
}

}  // namespace GameFrame
