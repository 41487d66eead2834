#pragma once
// SceneObjectPool: idle scene objects kept by name, and new ones made from templates of the
// packaged resources. Nothing is ever trimmed.
//
//   auto go = SceneObjectPool::GetInstance().GetObj("Spark", pos, "Prefabs/Effects/");
//   SceneObjectPool::GetInstance().RecycleObj(go);
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace GameFrame {

class SceneObjectPool {
public:
    static SceneObjectPool& GetInstance();

    // An active object named `name` at `position`: the first one recycled under that name, or a
    // new copy of the template at pathPrefix + name. Empty, with an error, when there is no template.
    engine::Ref<engine::GameObject> GetObj(const std::string& name, const engine::Vector3& position,
                                           const std::string& pathPrefix);
    // Switches the object off and keeps it under its current name.
    void RecycleObj(const engine::Ref<engine::GameObject>& obj);

    static void ResetForTests();

private:
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle_;
    std::map<std::string, engine::Ref<engine::GameObject>> templates_;
};

}  // namespace GameFrame
