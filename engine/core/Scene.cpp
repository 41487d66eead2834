#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    return std::vector<Ref<GameObject>>(roots_.begin(), roots_.end());
}

void Scene::AddRoot(std::shared_ptr<GameObject> go, int index) {
    go->SetScene(this);
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(go));
    } else {
        roots_.insert(roots_.begin() + index, std::move(go));
    }
}

void Scene::RemoveRoot(const GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](const auto& r) { return r.get() == go; });
    if (it != roots_.end()) roots_.erase(it);
}

int Scene::RootIndex(const GameObject* go) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == go) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
