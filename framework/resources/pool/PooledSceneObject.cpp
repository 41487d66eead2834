/*
 * Moves a pooled scene object between its last parent and the pool's root as the pool hands it out
 * and takes it back. The two notifications share previousParent_, which is empty until the first
 * return, so a first hand-out leaves the parent as it is.
 */
#include "framework/resources/pool/PooledSceneObject.h"

#include "framework/kernel/core/GlobalEngineAPI.h"
#include "framework/resources/pool/ObjectPoolManager.h"

namespace GameFrame {

namespace {
// Initialising this constant registers the type as the program loads; the comma expression turns
// the call into a value.
const bool registered = (ObjectPoolManager::RegisterObjectType<PooledSceneObject>(), true);
}

PooledSceneObject::PooledSceneObject(std::string name, engine::Ref<engine::Object> asset,
                                     engine::Ref<engine::GameObject> target,
                                     engine::Ref<engine::Transform> poolRoot)
    : ObjectBase(std::move(name), engine::Ref<engine::Object>(std::move(target))),
      asset_(std::move(asset)),
      poolRoot_(std::move(poolRoot)) {}

void PooledSceneObject::NotifySpawned() {
    engine::Ref<engine::GameObject> go = Target().As<engine::GameObject>();
    if (!go) return;
    if (previousParent_) go->transform()->SetParent(previousParent_, false);
    go->SetActive(true);
}

void PooledSceneObject::NotifyUnspawned() {
    engine::Ref<engine::GameObject> go = Target().As<engine::GameObject>();
    if (!go) return;
    // Read before SetParent below replaces it.
    previousParent_ = go->transform()->parent();
    go->SetActive(false);
    go->transform()->SetParent(poolRoot_ ? poolRoot_ : engine::Ref<engine::Transform>(), false);
}

void PooledSceneObject::ReleaseTarget() {
    GlobalEngineAPI::Destroy(Target());
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::PooledSceneObject)
