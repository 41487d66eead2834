/*
 * Keeps a scene's root objects in order, with each object's rootSlot_ caching its place in the
 * array. Removal empties a slot and counts a hole; Compact later closes the gaps, keeps the order
 * and renumbers the survivors.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    Compact();
    return std::vector<Ref<GameObject>>(roots_.begin(), roots_.end());
}

void Scene::Compact() const {
    if (holes_ == 0) return;
    size_t w = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (!roots_[i]) continue;
        // With slots A, hole, C, the third object moves from slot 2 to slot 1.
        roots_[i]->rootSlot_ = static_cast<int>(w);
        if (w != i) roots_[w] = std::move(roots_[i]);
        ++w;
    }
    roots_.resize(w);
    holes_ = 0;
}

void Scene::AddRoot(std::shared_ptr<GameObject> go, int index) {
    go->SetScene(this);
    if (index < 0 || index >= rootCount()) {
        go->rootSlot_ = static_cast<int>(roots_.size());
        roots_.push_back(std::move(go));
        return;
    }
    // The index counts live roots, so holes must be closed before it can serve as an array
    // position.
    Compact();
    roots_.insert(roots_.begin() + index, std::move(go));
    for (size_t i = index; i < roots_.size(); ++i) roots_[i]->rootSlot_ = static_cast<int>(i);
}

void Scene::RemoveRoot(const GameObject* go) {
    int slot = go->rootSlot_;
    // The cached slot is used just when the object is really there; otherwise the array is
    // searched.
    if (slot >= 0 && slot < static_cast<int>(roots_.size()) && roots_[slot].get() == go) {
        roots_[slot].reset();
        ++holes_;
        return;
    }
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](const auto& r) { return r.get() == go; });
    if (it != roots_.end()) {
        it->reset();
        ++holes_;
    }
}

int Scene::RootIndex(const GameObject* go) const {
    Compact();
    int slot = go->rootSlot_;
    if (slot >= 0 && slot < static_cast<int>(roots_.size()) && roots_[slot].get() == go) return slot;
    return -1;
}

}  // namespace engine
