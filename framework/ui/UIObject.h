#pragma once
// UIObject: the code behind one view (a window or a list cell), bound to a scene object whose
// outlet list (engine::UI::ViewOutlets on its root) names the children the code needs.
//
//   class ShopItem : public BaseItem {
//       void InitializeComponent() override { price_ = Get<engine::UI::Text>("txtPrice"); }
//   };
//
// Binding runs the hooks InitializeComponent, Initialize, InitializeSkin, Awake in this order.
// Views are shown and hidden by scale: a hidden view stays active.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

class UIObject {
public:
    UIObject() = default;
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;
    virtual ~UIObject() = default;

    virtual void VisibleImp(bool visible);
    virtual void Dispose();

    // The outlet bound under `name`; an unknown name is logged and gives none.
    engine::Ref<engine::GameObject> Get(const std::string& name) const;
    template <class T>
    engine::Ref<T> Get(const std::string& name) const {
        engine::Ref<engine::GameObject> go = Get(name);
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }

    // The component T at `path` below `parent` (below the view when parent is none); logged
    // and none when nothing is there.
    template <class T>
    engine::Ref<T> GetComponen(const std::string& path, const engine::Ref<engine::Transform>& parent = {}) const {
        engine::Ref<engine::Transform> found = FindChild(path, parent);
        engine::Ref<T> component = found ? found->gameObject()->GetComponent<T>() : engine::Ref<T>();
        if (!found) LogMissingChild(path, parent, ShortTypeName<T>());
        return component;
    }
    template <class T>
    engine::Ref<T> GetComponen(const std::string& path, const engine::Ref<engine::GameObject>& parent) const {
        return GetComponen<T>(path, parent ? parent->transform() : engine::Ref<engine::Transform>());
    }
    template <class T>
    engine::Ref<T> GetComponen(const std::string& path, const engine::Ref<engine::Component>& parent) const {
        return GetComponen<T>(path, parent ? parent->transform() : engine::Ref<engine::Transform>());
    }

    // Runs VisibleBefore and VisibleImp on every call, changed or not.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_isVisible; }

    std::map<std::string, engine::Ref<engine::GameObject>> objectList;
    engine::Ref<engine::GameObject> viewObject;
    engine::Ref<engine::Transform> viewNode;
    engine::Ref<engine::RectTransform> viewRect;
    bool m_isVisible = true;
    bool isInstance = false;
    bool m_isDispose = false;
    int useSkinId = 0;

protected:
    virtual void InitializeComponent() {}
    virtual void Normalize();
    virtual void VisibleBefore(bool) {}
    virtual void InitializeSkin() {}
    virtual void Awake() {}
    virtual void Initialize() {}

    // Binds `root`: outlets, visibility, then the hooks. False when binding stopped on a
    // repeated outlet name (logged).
    bool BindView(const engine::Ref<engine::GameObject>& root);
    void ShowObject(const std::vector<engine::Ref<engine::GameObject>>& objects);
    void HideAllObject();

    template <class T>
    static std::string ShortTypeName() {
        if constexpr (requires { T::EngineReflectFullName(); }) {
            return std::string(engine::TypeOf<T>().Name());
        } else {
            const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(T));
            return type ? std::string(type->Name()) : std::string(typeid(T).name());
        }
    }

private:
    engine::Ref<engine::Transform> FindChild(const std::string& path, const engine::Ref<engine::Transform>& parent) const;
    void LogMissingChild(const std::string& path, const engine::Ref<engine::Transform>& parent,
                         const std::string& typeName) const;
};

}  // namespace GameFrame
