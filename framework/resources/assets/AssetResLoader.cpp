/*
 * A small state machine loads one bundle and shares one handle among its requests. Start queues
 * the loader with its owner, LoadBundle runs the coroutine that opens the bundle, and Complete
 * builds the handle and reports it. When the handle is unloaded, its callback puts the loader back
 * to the unloaded state, so the next Start loads again.
 */
#include "framework/resources/assets/AssetResLoader.h"

#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"
#include "framework/resources/assets/ResourcesModule.h"

namespace GameFrame {

void AssetResLoader::Start() {
    ResLoader::Start();
    switch (state) {
        case LoadState::State_None:
            // The state changes before queueing, so another Start during the load falls through to
            // State_Loading and queues nothing.
            state = LoadState::State_Loading;
            if (owner()) owner()->EnqueueLoader(shared_from_this());
            break;
        case LoadState::State_Error:
            Error();
            break;
        case LoadState::State_Complete:
            Complete();
            break;
        case LoadState::State_Loading:
            break;
    }
}

void AssetResLoader::LoadBundle() {
    if (!owner()) return;
    // The coroutine holds a shared pointer to the loader, which keeps it alive while the load is
    // suspended.
    owner()->RoutineHost()->StartCoroutine(
        LoadFromPackage(std::static_pointer_cast<AssetResLoader>(shared_from_this())));
}

engine::Routine AssetResLoader::LoadFromPackage(std::shared_ptr<AssetResLoader> self) {
    CLog::LogFrame("LoadrID===" + self->bundleName);
    std::shared_ptr<AssetBundles::AssetBundleLoadOperationFull> op =
        AssetBundles::AssetBundleManager::LoadAssetBundleAsync(self->bundleName);
    co_await AssetBundles::AssetBundleLoadOperation::Run(op);
    // An abandoned load calls neither Complete nor Error.
    if (op->abandoned()) co_return;
    CLog::LogFrame("LoadrID" + self->bundleName + "加载完成");
    std::shared_ptr<AssetBundles::LoadedAssetBundle> loaded = op->GetAssetBundle();
    if (!loaded || !loaded->m_AssetBundle) {
        self->state = LoadState::State_Error;
        self->Error();
        co_return;
    }
    self->_bundle = loaded->m_AssetBundle;
    self->Complete();
}

void AssetResLoader::ResetOnUnload() {
    state = LoadState::State_None;
    info = nullptr;
}

void AssetResLoader::Complete() {
    if (!info) {
        state = LoadState::State_Complete;
        info = owner() ? owner()->CreateResourcesInfo(*this, nullptr, _bundle) : std::make_shared<ResourcesInfo>();
        if (!owner()) info->bundle = _bundle;
        info->isReady_ = true;
        info->args = args;
        // The loader owns the handle and the handle owns this callback; a shared pointer here
        // would close a cycle and neither would be freed.
        std::weak_ptr<ResLoader> weak = shared_from_this();
        info->onUnloaded = [weak](ResourcesInfo&) {
            if (auto loader = std::static_pointer_cast<AssetResLoader>(weak.lock())) loader->ResetOnUnload();
        };
        _bundle = {};
    }
    ResLoader::Complete();
}

}  // namespace GameFrame
