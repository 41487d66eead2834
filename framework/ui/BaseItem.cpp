/*
 * Builds a list cell by copying a template under a parent and binding the copy, and destroys that
 * copy on disposal.
 */
#include "framework/ui/BaseItem.h"

namespace GameFrame {

std::string BaseItem::UIPath() const {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(*this));
    if (!type) return {};
    std::string_view ns = type->Namespace();
    size_t dot = ns.rfind('.');
    // A namespace without a dot is used whole, since npos means there is no last segment to cut
    // out.
    std::string_view folder = dot == std::string_view::npos ? ns : ns.substr(dot + 1);
    return std::string(folder) + "/" + std::string(type->Name());
}

void BaseItem::Dispose() {
    // Comes before UIObject::Dispose, so it does not depend on what the base leaves in viewObject.
    if (viewObject) engine::Object::Destroy(viewObject);
    UIObject::Dispose();
}

void BaseItem::Instantiate(const engine::Ref<engine::GameObject>& tmpl, const engine::Ref<engine::Transform>& parent) {
    if (!tmpl) {
        CLog::Error("BaseItem.Instantiate: 模板为空");
        return;
    }
    engine::Ref<engine::GameObject> copy = engine::GameObject::Instantiate(tmpl, parent, false);
    BindView(copy);
}

void BaseItem::Instantiate(const engine::Ref<engine::UI::ViewOutlets>& tmpl,
                           const engine::Ref<engine::Transform>& parent) {
    // An empty outlet becomes an empty object, so the other overload reports both cases.
    Instantiate(tmpl ? tmpl->gameObject() : engine::Ref<engine::GameObject>(), parent);
}

}  // namespace GameFrame
