#pragma once
// AssetBundleLoadOperation: a load in progress of the asset-bundle manager. The manager calls
// Update once per frame until it answers false; owners poll IsDone and Progress, or await it.
// The manager's shutdown abandons every operation made before it (the app switched games while
// they loaded): an abandoned one is dropped, never reported done to those who wait for it.
//
//   auto op = AssetBundleManager::LoadAssetAsync("data/config.vorix3d", "ItemConfig", AssetType::Text);
//   co_await AssetBundleLoadOperation::Wait(op);           // in a task
//   auto text = op->GetAsset<engine::TextAsset>();
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace engine {
class AssetBundle;
}

namespace AssetBundles {

struct LoadedAssetBundle;

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // True: poll again next frame.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
    virtual float Progress() = 0;

    // True once the manager that made the operation has been shut down.
    bool abandoned() const { return generation_ != currentGeneration_; }
    // Abandons every operation made so far; the manager's shutdown calls it.
    static void AbandonAll() { ++currentGeneration_; }

    // A routine that ends once the operation is done or abandoned (checked at once, then each
    // frame); the routine that awaits it checks abandoned() before it goes on.
    static engine::Routine Run(std::shared_ptr<AssetBundleLoadOperation> op);
    // A task that completes once the operation is done; its poll runs on the update manager. An
    // abandoned operation's task never completes: what awaits it is dropped.
    static engine::Task<> Wait(std::shared_ptr<AssetBundleLoadOperation> op);

private:
    static inline uint64_t currentGeneration_ = 0;
    uint64_t generation_ = currentGeneration_;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    // The loaded asset once the request has finished; empty otherwise.
    virtual engine::Ref<engine::Object> GetAsset() = 0;
    template <class T>
    engine::Ref<T> GetAsset() {
        return GetAsset().template As<T>();
    }
};

class AssetBundleLoadBundleOperation : public AssetBundleLoadOperation {
public:
    virtual std::shared_ptr<LoadedAssetBundle> GetAssetBundle() = 0;
};

}  // namespace AssetBundles
