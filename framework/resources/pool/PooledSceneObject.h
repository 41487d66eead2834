#pragma once
// PooledSceneObject: the pool wrapper of a scene object. While idle the object waits, switched
// off, under the pool's root; handed out again, it goes back under the parent it had when it
// was given back, switched on. Letting it go destroys it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/resources/pool/ObjectBase.h"

namespace GameFrame {

class PooledSceneObject : public ObjectBase {
public:
    // `asset` is kept and not used; `poolRoot` may be empty (idle objects go to the scene's top).
    PooledSceneObject(std::string name, engine::Ref<engine::Object> asset,
                      engine::Ref<engine::GameObject> target, engine::Ref<engine::Transform> poolRoot);

    void NotifySpawned() override;
    void NotifyUnspawned() override;
    void ReleaseTarget() override;

    const engine::Ref<engine::Object>& Asset() const { return asset_; }
    const engine::Ref<engine::Transform>& PreviousParent() const { return previousParent_; }

    REFLECT(PooledSceneObject, "GameFrame.PooledSceneObject", ObjectBase)

private:
    engine::Ref<engine::Object> asset_;
    engine::Ref<engine::Transform> previousParent_;
    engine::Ref<engine::Transform> poolRoot_;
};

}  // namespace GameFrame
