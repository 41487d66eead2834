#pragma once
// Component: a part attached to a scene object. Components are created only
// through GameObject::AddComponent<T>(), which sets the owner before Awake runs.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Component;

// Old-to-new object map of one Instantiate call, for components whose fields
// point inside the copied hierarchy.
class CloneMap {
public:
    void Add(const Object* from, std::shared_ptr<Object> to) { map_[from] = std::move(to); }
    // The copy of `ref` when it lies inside the copied hierarchy, else `ref` itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        auto it = map_.find(static_cast<const Object*>(ref.get()));
        if (it == map_.end()) return ref;
        return Ref<T>(std::dynamic_pointer_cast<T>(it->second));
    }

private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> map_;
};

class Component : public Object {
public:
    Component() = default;
    // Copies carry the component's own settings, never its owner.
    Component(const Component& other) : Object(other), cloner_(other.cloner_) {}

    const std::string& name() const;
    void SetName(std::string name) override;
    Ref<GameObject> gameObject() const { return Ref<GameObject>(gameObject_); }
    // The owner without a new reference to it, for loops over many components a frame.
    GameObject* gameObjectRaw() const { return gameObject_.get(); }
    Ref<Transform> transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    // Called on the copy after a whole hierarchy has been instantiated.
    virtual void RemapReferences(const CloneMap&) {}

protected:
    friend class GameObject;
    friend class Engine;
    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    // Lifecycle hooks driven by GameObject; Behaviour turns them into callbacks.
    virtual void InternalAwake() {}
    virtual void InternalActivate() {}
    virtual void InternalDeactivate() {}
    virtual void InternalDestroy() {}
    bool OnObjectDestroy() override;

    std::shared_ptr<GameObject> gameObject_;
    Cloner cloner_ = nullptr;
};

}  // namespace engine
