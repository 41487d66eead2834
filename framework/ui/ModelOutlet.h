#pragma once
// ModelOutlet: a component on a 3D model listing its named parts; the name table is built on
// first use, so later changes to the list are not seen.
//
//   auto wheel = model->GetComponent<ModelOutlet>()->GetNode("wheel");
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

struct ModelOutletInfo {
    std::string NodeName;
    engine::Ref<engine::Transform> node;
};

class ModelOutlet : public engine::Component {
public:
    ModelOutlet() = default;
    ModelOutlet(const ModelOutlet&) = default;

    // Names to nodes in list order; a repeated name stops the build there (logged).
    const std::map<std::string, engine::Ref<engine::Transform>>& dicOutletInfo();
    engine::Ref<engine::Transform> GetNode(const std::string& name);
    template <class T>
    engine::Ref<T> GetComponent(const std::string& name) {
        engine::Ref<engine::Transform> node = GetNode(name);
        return node ? node->gameObject()->GetComponent<T>() : engine::Ref<T>();
    }

    std::vector<ModelOutletInfo> OutletInfos;

    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& info : OutletInfos) info.node = map.Remap(info.node);
    }

    REFLECT(ModelOutlet, "GameFrame.ModelOutlet", void)

private:
    std::map<std::string, engine::Ref<engine::Transform>> m_dicOutletInfo;
    bool built_ = false;
};

}  // namespace GameFrame
