/*
 * Binds a view object to its code and controls its visibility. BindView stores the root, fills
 * objectList from the outlet rows, applies the visibility flag and then runs the setup hooks,
 * which can fetch children through Get. Dispose empties the list and drops references without
 * destroying the scene object.
 */
#include "framework/ui/UIObject.h"

#include "engine/ui/ViewOutlets.h"
#include "framework/kernel/core/ExtensionMethods.h"

namespace GameFrame {

void UIObject::VisibleImp(bool visible) {
    if (viewObject) ExtensionMethods::SetVisible(viewObject, visible);
}

void UIObject::Normalize() {
    if (viewNode) viewNode->SetLocalScale(engine::Vector3(1, 1, 1));
}

void UIObject::Dispose() {
    m_isDispose = true;
    objectList.clear();
    viewObject = {};
    viewNode = {};
}

engine::Ref<engine::GameObject> UIObject::Get(const std::string& name) const {
    auto it = objectList.find(name);
    if (it == objectList.end()) {
        CLog::Error("未找到对象，请在UIOutlet列表中设置:" + name);
        return {};
    }
    return it->second;
}

// Both hooks run while m_isVisible still holds the old value, so an override can compare old and
// new.
void UIObject::SetVisible(bool visible) {
    VisibleBefore(visible);
    VisibleImp(visible);
    m_isVisible = visible;
}

// A root that is none still runs through all hooks, with no view and no outlets.
bool UIObject::BindView(const engine::Ref<engine::GameObject>& root) {
    viewObject = root;
    viewNode = root ? root->transform() : engine::Ref<engine::Transform>();
    Normalize();
    viewRect = viewNode ? viewNode.As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    if (auto outlets = root ? root->GetComponent<engine::UI::ViewOutlets>() : engine::Ref<engine::UI::ViewOutlets>()) {
        for (const engine::UI::ViewOutlet& row : outlets->rows) {
            // Names are checked against the whole list, so binding again needs it emptied first,
            // as Dispose does. A repeat stops before activation and the hooks, leaving isInstance
            // as it was.
            if (objectList.contains(row.name)) {
                CLog::Error("UIOutlet列表中有重复的名字:" + row.name);
                return false;
            }
            objectList.emplace(row.name, row.object.As<engine::GameObject>());
        }
    }
    if (root) root->SetActive(true);
    // Applies a visibility chosen before the view arrived. It comes after Normalize, whose scale
    // reset would undo hiding by scale.
    VisibleBefore(m_isVisible);
    VisibleImp(m_isVisible);
    isInstance = true;
    InitializeComponent();
    Initialize();
    InitializeSkin();
    Awake();
    return true;
}

void UIObject::ShowObject(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& go : objects) {
        if (go) ExtensionMethods::SetVisible(go, true);
    }
}

void UIObject::HideAllObject() {
    for (const auto& [name, go] : objectList) {
        if (go) ExtensionMethods::SetVisible(go, false);
    }
}

engine::Ref<engine::Transform> UIObject::FindChild(const std::string& path,
                                                   const engine::Ref<engine::Transform>& parent) const {
    engine::Ref<engine::Transform> from = parent ? parent : viewNode;
    return from ? from->Find(path) : engine::Ref<engine::Transform>();
}

void UIObject::LogMissingChild(const std::string& path, const engine::Ref<engine::Transform>& parent,
                               const std::string& typeName) const {
    // Picks the same starting node as FindChild, so the log names the place really searched.
    engine::Ref<engine::Transform> from = parent ? parent : viewNode;
    std::string parentName = from ? from->gameObject()->name() : "null";
    CLog::Error("父对象[" + parentName + "],子路径[" + path + "]下未找到[" + typeName + "]类型的对象");
}

}  // namespace GameFrame
