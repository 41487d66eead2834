/*
 * Hands out pooled scene objects by asset name and loads a new one when none is idle.
 * CreateObjectPool must run first; Spawn then asks the pool, and on a miss loads the prefab and
 * passes it to Adopt, which registers it as in use. Pool, root and name sit in a State that
 * pending loads share, so a load can finish after the NormalPool itself is gone. A null pool in
 * that State means not created or already destroyed.
 */
#include "framework/resources/pool/NormalPool.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GlobalEngineAPI.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/pool/ObjectPoolManager.h"

namespace GameFrame {

NormalPool::NormalPool() : state_(std::make_shared<State>()) {}

void NormalPool::CreateObjectPool(const std::string& poolName, int32_t capacity, float seconds,
                                  engine::Ref<engine::Transform> root) {
    std::shared_ptr<ObjectPoolManager> manager = GameFrameEntry::GetModule<ObjectPoolManager>();
    // Without the manager module nothing is stored, so later calls end in CheckCreated.
    if (!manager) return;
    state_->root = std::move(root);
    state_->poolName = poolName;
    std::shared_ptr<IObjectPool<PooledSceneObject>> pool =
        manager->CreateSingleSpawnObjectPool<PooledSceneObject>(poolName);
    pool->SetAutoReleaseInterval(seconds);
    pool->SetCapacity(capacity);
    pool->SetExpireTime(seconds);
    pool->SetPriority(0);
    // Stored last, so a pool seen through the state already has its interval, capacity and expiry.
    state_->pool = std::move(pool);
}

// Logs and refuses instead of throwing; a Spawn stopped here never runs its callback.
bool NormalPool::CheckCreated(const State& state) {
    if (state.pool) return true;
    CLog::Error("NormalPool: 对象池未创建或已销毁");
    return false;
}

bool NormalPool::Adopt(const std::shared_ptr<State>& state, const std::string& assetName,
                       const engine::Ref<engine::GameObject>& go) {
    // The pool was destroyed during the load. No pool would own the object, so it is destroyed
    // here rather than left in the scene.
    if (!state->pool) {
        GlobalEngineAPI::Destroy(go);
        return false;
    }
    state->pool->Register(std::make_shared<PooledSceneObject>(assetName, nullptr, go, state->root), true);
    return true;
}

void NormalPool::Spawn(const std::string& assetName,
                       std::function<void(engine::Ref<engine::GameObject>)> callback) {
    if (!CheckCreated(*state_)) return;
    // On a hit the callback runs before Spawn returns, so callers must be ready for it at once.
    if (std::shared_ptr<PooledSceneObject> idle = state_->pool->Spawn(assetName)) {
        if (callback) callback(idle->Target().As<engine::GameObject>());
        return;
    }
    std::shared_ptr<AssetbundleModule> assets = GameFrameEntry::GetModule<AssetbundleModule>();
    // The load callback captures this pointer and not the NormalPool, which may be gone when the
    // load ends.
    std::shared_ptr<State> state = state_;
    assets->SynLoadPrefab(
        assetName,
        [state, assetName, callback = std::move(callback)](engine::Ref<engine::GameObject> go) {
            // An empty result or a vanished pool ends silently: the caller's callback is not run.
            if (!go || !Adopt(state, assetName, go)) return;
            if (callback) callback(go);
        },
        "");
}

// Takes the name by value because the coroutine can outlive the caller's string while it waits for
// the load.
engine::Task<engine::Ref<engine::GameObject>> NormalPool::Spawn(std::string assetName) {
    // Held in the coroutine, so nothing after the co_await reads a member of the NormalPool.
    std::shared_ptr<State> state = state_;
    if (!CheckCreated(*state)) co_return engine::Ref<engine::GameObject>();
    if (std::shared_ptr<PooledSceneObject> idle = state->pool->Spawn(assetName)) {
        co_return idle->Target().As<engine::GameObject>();
    }
    std::shared_ptr<AssetbundleModule> assets = GameFrameEntry::GetModule<AssetbundleModule>();
    engine::Ref<engine::GameObject> go = co_await assets->LoadPrefab(assetName, "");
    if (!go || !Adopt(state, assetName, go)) co_return engine::Ref<engine::GameObject>();
    co_return go;
}

void NormalPool::UnSpawn(const engine::Ref<engine::GameObject>& obj) {
    if (!CheckCreated(*state_)) return;
    // Converted to the base object type to pick the Unspawn overload that searches by pooled
    // object instead of by wrapper.
    state_->pool->Unspawn(engine::Ref<engine::Object>(obj));
}

void NormalPool::DestroyObjectPool() {
    if (std::shared_ptr<ObjectPoolManager> manager = GameFrameEntry::GetModule<ObjectPoolManager>()) {
        manager->DestroyObjectPool<PooledSceneObject>(state_->poolName);
    }
    // This null is what Adopt tests when a pending load arrives. If CreateObjectPool has run again
    // by then, the object joins the new pool, since the State is the same.
    state_->pool = nullptr;
    if (state_->root) GlobalEngineAPI::Destroy(state_->root->gameObject());
}

}  // namespace GameFrame
