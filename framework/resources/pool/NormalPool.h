#pragma once
// NormalPool: what the games pool their frequent scene objects with. One single-spawn pool of
// PooledSceneObject per NormalPool; a spawn hands out an idle object of that asset name, or
// loads the template through the asset-bundle module and registers the new copy in use.
//
//   NormalPool coins;
//   coins.CreateObjectPool("coins", 100, 1800.0f, root);
//   coins.Spawn("Prefabs/Coin", [](Ref<GameObject> coin) { ... });
//   Ref<GameObject> next = co_await coins.Spawn("Prefabs/Coin");
//   coins.UnSpawn(coin);
//   coins.DestroyObjectPool();
//
// Objects handed out stay the pool's: give them back with UnSpawn, never destroy them. A load
// that delivers nothing never calls back (the awaitable gives empty).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "framework/resources/pool/IObjectPool.h"
#include "framework/resources/pool/PooledSceneObject.h"

namespace GameFrame {

class NormalPool {
public:
    NormalPool();

    // Must come first. The one figure is both the expiry of idle objects and the period of the
    // automatic release pass. Throws "Already exist object pool '{0}'." for a taken name.
    void CreateObjectPool(const std::string& poolName, int32_t capacity, float seconds,
                          engine::Ref<engine::Transform> root);
    // At once when an object was idle, else once the template has loaded.
    void Spawn(const std::string& assetName, std::function<void(engine::Ref<engine::GameObject>)> callback);
    engine::Task<engine::Ref<engine::GameObject>> Spawn(std::string assetName);
    // Gives the object back; throws "Can not find target in object pool '{0}'." for an object
    // the pool does not hold (while it holds others).
    void UnSpawn(const engine::Ref<engine::GameObject>& obj);
    // Destroys every object of the pool, idle or in use, and the root.
    void DestroyObjectPool();

    const std::shared_ptr<IObjectPool<PooledSceneObject>>& Pool() const { return state_->pool; }

private:
    struct State {
        std::shared_ptr<IObjectPool<PooledSceneObject>> pool;
        engine::Ref<engine::Transform> root;
        std::string poolName;
    };

    // Wraps and registers a newly made object; false (and the object destroyed) when the pool
    // went while it loaded.
    static bool Adopt(const std::shared_ptr<State>& state, const std::string& assetName,
                      const engine::Ref<engine::GameObject>& go);
    static bool CheckCreated(const State& state);

    std::shared_ptr<State> state_;
};

}  // namespace GameFrame
