#pragma once
// GameObject: a named node of the scene with a transform and components.
//
//   Ref<GameObject> go = GameObject::Create("Player");
//   Ref<Mover> mover = go->AddComponent<Mover>();    // Awake and OnEnable run here
//   go->transform()->SetParent(world->transform());
//   Ref<GameObject> copy = GameObject::Instantiate(go); // "Player(Clone)"
//
// The scene owns root objects; a parent owns its children. Destroying an
// object destroys its children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class Scene;

class GameObject : public Object {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    // Creates an active object at the root of the active scene.
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // Creates an object under `parent` (local placement at the origin).
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent);
    // Creates an object whose transform is a RectTransform, as every UI object has.
    static Ref<GameObject> CreateUI(std::string name, const Ref<Transform>& parent = {});

    GameObject(std::string name, PrivateTag);
    ~GameObject() override;

    Ref<Transform> transform() const;
    // The same transform without a new reference to it, for loops over many objects a frame.
    Transform* transformRaw() const;
    // The scene of the object's root.
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    // Gets the component, adding one when there is none.
    template <class T>
    Ref<T> GetOrAddComponent();
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // An active object by name, or by "root/child/leaf" path, in every loaded scene.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    // Copies an object with its children and components. The copy keeps the
    // original's active state and is named "<name>(Clone)" unless keepName.
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {},
                                       bool worldPositionStays = false, bool keepName = false);
    // Copies the component's object and returns the copy's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {},
                              bool worldPositionStays = false);

    // Implementation hooks used by Transform and the engine.
    void AttachComponent(const std::shared_ptr<Component>& component);
    void RemoveComponent(Component* component);
    void RefreshActiveInHierarchy();
    void SetScene(Scene* scene) { scene_ = scene; }

protected:
    bool OnObjectDestroy() override;

private:
    template <class T>
    static std::shared_ptr<Component> CloneAs(const Component& c) {
        return std::make_shared<T>(static_cast<const T&>(c));
    }
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const;
    static std::shared_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map);
    void SetActiveInHierarchy(bool value);
    int ComponentIndex(const Component* c) const;

    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    friend class Scene;
    int rootSlot_ = -1;  // index in the scene's root list, kept by Scene
};

}  // namespace engine

#include "engine/core/GameObject.inl"
