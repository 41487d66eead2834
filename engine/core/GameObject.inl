#pragma once
// Template members of GameObject and Component; included by GameObject.h.
#include "engine/core/Transform.h"

namespace engine {

template <class T>
Ref<T> GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_shared<T>();
    if constexpr (std::is_copy_constructible_v<T>) c->cloner_ = &GameObject::CloneAs<T>;
    AttachComponent(c);
    return Ref<T>(c);
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto t = std::dynamic_pointer_cast<T>(c); t && t->IsAlive()) return Ref<T>(t);
    }
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_) {
        if (auto t = std::dynamic_pointer_cast<T>(c); t && t->IsAlive()) out.emplace_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto t = std::dynamic_pointer_cast<T>(c); t && t->IsAlive()) {
            out.emplace_back(t);
            if (firstOnly) return;
        }
    }
    if (components_.empty()) return;
    // Index walk: a caller may not change the hierarchy mid-search, but stay safe if it does.
    auto* tr = static_cast<Transform*>(components_.front().get());
    for (size_t i = 0; i < tr->children().size(); ++i) {
        auto child = tr->children()[i];
        child->gameObject_->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform().get(); t; t = t->parentRaw()) {
        const GameObject& go = *t->gameObject_;
        if (!includeInactive && !go.activeInHierarchy()) continue;
        if (auto r = go.GetComponent<T>()) return r;
    }
    return {};
}

template <class T>
Ref<T> GameObject::GetOrAddComponent() {
    if (auto r = GetComponent<T>()) return r;
    return AddComponent<T>();
}

template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> GameObject::Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays) {
    if (!original) return {};
    Ref<GameObject> srcGo = original->gameObject();
    int index = srcGo->ComponentIndex(original.get());
    Ref<GameObject> copy = Instantiate(srcGo, parent, worldPositionStays);
    if (!copy || index < 0 || index >= static_cast<int>(copy->components_.size())) return {};
    return Ref<T>(std::dynamic_pointer_cast<T>(copy->components_[index]));
}

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<Ref<T>>{};
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>{};
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : Ref<T>();
}

}  // namespace engine
