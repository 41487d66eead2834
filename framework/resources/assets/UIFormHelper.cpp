/*
 * Clones a window object for the pools and later destroys only the clone, never its source; an
 * empty source gives back an empty reference with a logged error, an empty instance is ignored
 * silently.
 */
#include "framework/resources/assets/UIFormHelper.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

engine::Ref<engine::GameObject> UIFormHelper::InstantiateUIForm(const engine::Ref<engine::GameObject>& uiFormAsset) {
    if (!uiFormAsset) {
        CLog::Error("UIFormHelper.InstantiateUIForm: 没有可复制的对象");
        return {};
    }
    return engine::GameObject::Instantiate(uiFormAsset);
}

void UIFormHelper::ReleaseUIForm(const engine::Ref<engine::GameObject>&,
                                 const engine::Ref<engine::GameObject>& uiFormInstance) {
    if (uiFormInstance) engine::Object::Destroy(uiFormInstance);
}

}  // namespace GameFrame
