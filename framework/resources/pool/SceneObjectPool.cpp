/*
 * Hands out scene objects by name, taking the oldest idle one first and copying a cached template
 * when none is left. The name ties both ways together: a new copy is renamed to the requested
 * name, and RecycleObj files it by the name it carries then.
 */
#include "framework/resources/pool/SceneObjectPool.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {
// Held by pointer so that ResetForTests can destroy the pool and GetInstance build a new one; a
// reference from GetInstance must not outlive that reset.
std::unique_ptr<SceneObjectPool>& Slot() {
    static std::unique_ptr<SceneObjectPool> instance;
    return instance;
}
}  // namespace

SceneObjectPool& SceneObjectPool::GetInstance() {
    std::unique_ptr<SceneObjectPool>& slot = Slot();
    if (!slot) slot = std::make_unique<SceneObjectPool>();
    return *slot;
}

engine::Ref<engine::GameObject> SceneObjectPool::GetObj(const std::string& name,
                                                        const engine::Vector3& position,
                                                        const std::string& pathPrefix) {
    auto idle = idle_.find(name);
    if (idle != idle_.end()) {
        std::vector<engine::Ref<engine::GameObject>>& list = idle->second;
        // Objects destroyed while they waited are dropped, not handed out.
        while (!list.empty()) {
            // With A destroyed and B alive in the list, the first pass drops A and the second
            // returns B.
            engine::Ref<engine::GameObject> go = list.front();
            list.erase(list.begin());
            if (!go) continue;
            go->SetActive(true);
            go->transform()->SetPosition(position);
            return go;
        }
    }
    // A failed load leaves an empty entry here, so the next call tries again; once loaded, the
    // template is found by name alone and pathPrefix plays no part.
    engine::Ref<engine::GameObject>& prefab = templates_[name];
    if (!prefab) prefab = engine::Resources::Load<engine::GameObject>(pathPrefix + name);
    if (!prefab) {
        CLog::Error("SceneObjectPool: 找不到预制体 " + pathPrefix + name);
        return {};
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Instantiate(prefab);
    go->SetName(name);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion::identity());
    return go;
}

void SceneObjectPool::RecycleObj(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) return;
    obj->SetActive(false);
    idle_[obj->name()].push_back(obj);
}

void SceneObjectPool::ResetForTests() {
    Slot().reset();
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::SceneObjectPool::ResetForTests)
